#pragma once

#include <QtGlobal>

// Tests of the running system's version. The program switched features on by the version of the
// system it ran on (notifications, full-screen windows, translucent windows); every one of those
// features is there on any current Linux desktop, so the answers are those of a current system.
namespace viikkokalenteri
{
// Notifications of the desktop are available.
[[nodiscard]] constexpr bool onkoVuoriLeijona()
{
    return true;
}
// Full-screen windows and the newer window behaviours are available.
[[nodiscard]] constexpr bool onkoLeijona()
{
    return true;
}
} // namespace viikkokalenteri

namespace modOSXLion
{
[[nodiscard]] constexpr bool IsLionOrML()
{
    return true;
}
// The window behaviour value that makes a window eligible for full screen.
inline constexpr int NSWindowCollectionBehaviorFullScreenPrimary = 128;
} // namespace modOSXLion

namespace OSXVersionInfo
{
struct OSVersionInfo {
    qint64 major = 0;
    qint64 minor = 0;
    qint64 patch = 0;
};
// The system's version as a current system gives it: 14.0.0.
[[nodiscard]] constexpr OSVersionInfo OSVersion()
{
    return {14, 0, 0};
}
// The framework version number of that system.
[[nodiscard]] constexpr double appKitVersionNumber()
{
    return 2487;
}
} // namespace OSXVersionInfo

namespace Info
{
// The running system's version; never a server system.
class VersionInfo
{
public:
    [[nodiscard]] qint64 Major() const
    {
        return m_Major;
    }
    [[nodiscard]] qint64 Minor() const
    {
        return m_Minor;
    }
    [[nodiscard]] qint64 Patch() const
    {
        return m_Patch;
    }
    [[nodiscard]] bool IsServer() const
    {
        return false;
    }

private:
    qint64 m_Major = OSXVersionInfo::OSVersion().major;
    qint64 m_Minor = OSXVersionInfo::OSVersion().minor;
    qint64 m_Patch = OSXVersionInfo::OSVersion().patch;
};

[[nodiscard]] inline VersionInfo OSVersionInfo()
{
    return {};
}
} // namespace Info
