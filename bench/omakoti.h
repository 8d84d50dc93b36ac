#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// A bench's stores in a temporary preferences folder of their own (never the user's, nor what
// the other benches' stores wrote), the folder given back to the benches that run after it.
class OwnHome
{
public:
    OwnHome()
        : m_old(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    }
    ~OwnHome()
    {
        qputenv("XDG_CONFIG_HOME", m_old);
    }
    OwnHome(const OwnHome &) = delete;
    OwnHome &operator=(const OwnHome &) = delete;

private:
    QByteArray m_old;
    QTemporaryDir m_home;
};
