#pragma once

#include <QtGlobal>

namespace store
{

// While one lives, a write its store refuses during the call is not told by the store's
// tallennusEpaonnistui: the caller tells it in its own words (a day that stays open, a close that
// asks), and the user meets one message, not the program's notice on top of it. A write that fails
// later, on the writing thread, is told as ever. Made by the store (kutsujaKertoo()), on its
// thread, around the call alone: never around a dialog, whose event loop runs other writes.
class KutsujaKertoo
{
public:
    explicit KutsujaKertoo(int &kertovia)
        : m_kertovia(kertovia)
    {
        ++m_kertovia;
    }
    ~KutsujaKertoo()
    {
        --m_kertovia;
    }
    Q_DISABLE_COPY_MOVE(KutsujaKertoo)

private:
    int &m_kertovia;
};

} // namespace store
