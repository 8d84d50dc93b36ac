/*
 * Opens the platform's loadable modules through the module helpers and checks that what comes back
 * can be used. Tables of calls are scanned for null entries, while single functions are resolved
 * and, for the most part, called once with input they have to refuse. One problem string is passed
 * from call to call to receive the reason for a failure. The second test takes the failing path: a
 * module that does not exist, and a symbol that a real module lacks.
 */
#include "platform/calendarstore_p.h"
#include "platform/launch_p.h"
#include "platform/module.h"
#include "platform/network_p.h"
#include "platform/pdf_p.h"
#include "platform/sound_p.h"
#include "platform/spelling_p.h"
#include "platform/update_p.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFileInfo>

using namespace platform;

Q_LOGGING_CATEGORY(lcModuleTest, "orvelia.test.module")

namespace
{

// Every call of a table came through: a module built against another version of its library
// would leave none out silently.
template<typename Table>
bool whole(const Table &table)
{
    // Reads the table as a plain array of pointers, so it fits only types made up entirely of
    // pointer-sized members. A flag or a count among them would be taken for a call.
    const auto *calls = reinterpret_cast<void *const *>(&table);
    for (size_t i = 0; i < sizeof(Table) / sizeof(void *); ++i) {
        if (!calls[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

TEST(Module, EachModuleOpensWithItsCalls)
{
    const auto *fluid = module::table<sound::detail::FluidSynth>(ORVELIA_SOUND_MODULE, sound::detail::fluidSynthSymbol, lcModuleTest());
    ASSERT_TRUE(fluid);
    EXPECT_TRUE(whole(*fluid));
    const auto *media = module::table<sound::detail::Media>(ORVELIA_SOUND_MODULE, sound::detail::mediaSymbol, lcModuleTest());
    ASSERT_TRUE(media);
    EXPECT_TRUE(whole(*media));
    const auto *voikko = module::table<spelling::detail::Voikko>(ORVELIA_SPELLING_MODULE, spelling::detail::voikkoSymbol, lcModuleTest());
    ASSERT_TRUE(voikko);
    EXPECT_TRUE(whole(*voikko));

    QString problem;
    const auto verify = module::resolve<update::detail::VerifyFunction>(ORVELIA_UPDATE_MODULE, update::detail::verifySymbol, problem);
    ASSERT_TRUE(verify) << problem.toStdString();
    // The result must be false, yet getting one at all shows that the resolved symbol can be
    // called with this signature.
    EXPECT_FALSE(verify("data", "signature", "not a key"));

    const auto firstPage = module::resolve<pdf::detail::FirstPageFunction>(ORVELIA_PDF_MODULE, pdf::detail::firstPageSymbol, problem);
    ASSERT_TRUE(firstPage) << problem.toStdString();
    QBuffer noDocument;
    noDocument.setData("not a document");
    ASSERT_TRUE(noDocument.open(QIODevice::ReadOnly));
    EXPECT_FALSE(firstPage(&noDocument, 1, 1000).opened);

    const auto launch = module::resolve<launch::detail::LaunchFunction>(ORVELIA_LAUNCH_MODULE, launch::detail::launchSymbol, problem);
    ASSERT_TRUE(launch) << problem.toStdString();
    // Emptied so that the text checked after the launch can come only from the launch itself.
    problem.clear();
    EXPECT_FALSE(launch(QStringLiteral("/nonexistent.desktop"), {}, problem));
    EXPECT_FALSE(problem.isEmpty());

    EXPECT_TRUE(network::detail::getFunction());
    EXPECT_TRUE(module::function<calendarstore::detail::WriteFunction>(ORVELIA_CALENDARSTORE_MODULE, calendarstore::detail::writeSymbol, lcModuleTest()));
}

TEST(Module, AMissingModuleOrSymbolSaysWhyEachTime)
{
    QString problem;
    EXPECT_FALSE(module::resolve("/nonexistent/liborvelia_nothing.so", "anything", problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("/nonexistent/liborvelia_nothing.so"))) << problem.toStdString();
    // Emptied between two identical requests: the second failure has to write its reason again,
    // not rely on the first.
    problem.clear();
    EXPECT_FALSE(module::resolve("/nonexistent/liborvelia_nothing.so", "anything", problem));
    EXPECT_FALSE(problem.isEmpty());

    // A module that opens but lacks the symbol; a table that cannot be had is null.
    EXPECT_FALSE(module::resolve(ORVELIA_SOUND_MODULE, "orvelia_no_such_call", problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_FALSE(module::table<sound::detail::Media>(ORVELIA_SOUND_MODULE, "orvelia_no_such_call", lcModuleTest()));
}
