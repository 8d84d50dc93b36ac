#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The password generator's engine: the character classes, the options every password generator
// window shares, and the building of one password. Passwords are returned only; nothing here
// logs or keeps them.
namespace salasanatehdas
{

// Where every random choice comes from: uniformly random 32-bit words, none when the source failed.
class Satunnaislahde
{
public:
    virtual ~Satunnaislahde() = default;
    [[nodiscard]] virtual std::optional<quint32> seuraava() = 0;
};

// The system's cryptographic source (platform::securerandom), read a block of words in one call.
// After a failure the next word asks the source again.
class Jarjestelmanlahde final : public Satunnaislahde
{
public:
    [[nodiscard]] std::optional<quint32> seuraava() override;

private:
    std::array<quint32, 1024> m_lohko {};
    std::size_t m_kohta = m_lohko.size();
};

// A uniform choice from 0 … n − 1 (n ≥ 1). Draws at or above the largest multiple of n below
// 2^32 are refused and drawn again, so no remainder is more likely than another. None when the
// source failed.
[[nodiscard]] std::optional<quint32> tasainen(Satunnaislahde &lahde, quint32 n);

// The options, one set for the whole program. Until ssg_init every option is off and the length 0.
struct Asetukset {
    qint64 ssg_SalasananPituus = 0;
    bool ssg_kaytetaanAsciiIsoja = false;
    bool ssg_kaytetaanAsciiPienia = false;
    // The third class by precedence: combined, else digits, else special characters, else none.
    bool ssg_kaytetaanErikoismerkitTaiNumerot = false;
    bool ssg_kaytetaanNumero = false;
    bool ssg_kaytetaanErikoismerkit = false;
};
[[nodiscard]] Asetukset &asetukset();

// The classes.
inline constexpr QStringView isotKirjaimet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr QStringView pienetKirjaimet = u"abcdefghijklmnopqrstuvwxyz";
inline constexpr QStringView numerot = u"0123456789";
inline constexpr QStringView erikoismerkit = u"!*+,-.:;_";
inline constexpr QStringView erikoismerkitJaNumerot = u"!*+,-.:;_0123456789";

// The third class that the options choose; empty for none.
[[nodiscard]] QStringView kolmasLuokka(const Asetukset &asetukset);

// Length 8, both letter classes and digits on; the combined and special flags keep their values.
void ssg_init();

// One password: a character of each enabled class, then characters of a uniformly drawn enabled
// class up to the length, all shuffled. Its length is the larger of the requested length and the
// number of enabled classes. With no class enabled it is empty. None when the source failed: no
// password is ever made of fewer random words than it needs.
[[nodiscard]] std::optional<QString> gss_luoSalasana(const Asetukset &asetukset, Satunnaislahde &lahde);
// The same with the shared options and the system's cryptographic source.
[[nodiscard]] std::optional<QString> gss_luoSalasana();

} // namespace salasanatehdas
