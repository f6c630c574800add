#include <support/testenvironment.h>
#include <sync/syncaccount.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class SyncAccountFile : public testing::Test
{
protected:
    TemporaryHome home;
};

TEST_F(SyncAccountFile, RoundTripsPrivatelyAndHoldsNoPassword)
{
    const SyncAccount accounts[] = {
        {QUrl(QStringLiteral("https://dav.example.org/")), QUrl(QStringLiteral("https://dav.example.org/cal/ünï%20cal/")),
         QStringLiteral("ünï@example.org"), QStringLiteral("Tallowick"), {}},
        {QUrl(QStringLiteral("http://127.0.0.1:5232/alice/work/")), QUrl(QStringLiteral("http://127.0.0.1:5232/alice/work/")),
         QStringLiteral("alice"), QStringLiteral("Work \"days\""), QStringLiteral("pass show dav | head -1")},
    };
    for (const SyncAccount &account : accounts) {
        ASSERT_TRUE(SyncAccount::save(account));
        QString failure;
        EXPECT_EQ(SyncAccount::load(&failure), account) << failure.toStdString();
        EXPECT_EQ(permissionBits(SyncAccount::path()) & 077, 0);
        const QJsonObject stored = QJsonDocument::fromJson(readFile(SyncAccount::path())).object();
        EXPECT_EQ(stored.keys(), (QStringList{QStringLiteral("calendar"), QStringLiteral("calendarName"),
                                              QStringLiteral("passwordCommand"), QStringLiteral("server"),
                                              QStringLiteral("user")}));
    }

    // A password someone put into an address stays out of the file.
    SyncAccount withSecret = accounts[0];
    withSecret.server = QUrl(QStringLiteral("https://ann:s3cret@dav.example.org/"));
    withSecret.calendar = QUrl(QStringLiteral("https://ann:s3cret@dav.example.org/cal/"));
    ASSERT_TRUE(SyncAccount::save(withSecret));
    EXPECT_FALSE(readFile(SyncAccount::path()).contains("s3cret"));
    EXPECT_EQ(SyncAccount::load()->server, QUrl(QStringLiteral("https://dav.example.org/")));

    ASSERT_TRUE(SyncAccount::forget());
    EXPECT_FALSE(QFile::exists(SyncAccount::path()));
    EXPECT_EQ(SyncAccount::load(), std::nullopt);
    EXPECT_TRUE(SyncAccount::forget());
}

TEST_F(SyncAccountFile, AFileThatIsNoAccountIsReportedAndSetUpAnewOverIt)
{
    const QByteArray bad[] = {
        "",
        "[]",
        "{\"server\": \"https://a.example/\", \"calendar\": \"https://a.example/c/\"}",          // no user
        "{\"server\": \"ftp://a.example/\", \"calendar\": \"https://a.example/c/\", \"user\": \"u\"}", // not http
        "{\"server\": \"https://a.example/\", \"calendar\": 7, \"user\": \"u\"}",
    };
    const SyncAccount good{QUrl(QStringLiteral("https://a.example/")), QUrl(QStringLiteral("https://a.example/c/")),
                           QStringLiteral("u"), QStringLiteral("Tallowick"), {}};
    for (const QByteArray &bytes : bad) {
        writeFile(SyncAccount::path(), bytes);
        QString failure;
        EXPECT_EQ(SyncAccount::load(&failure), std::nullopt) << bytes.constData();
        EXPECT_FALSE(failure.isEmpty()) << bytes.constData();
        ASSERT_TRUE(SyncAccount::save(good)) << bytes.constData();
        EXPECT_EQ(SyncAccount::load(), good) << bytes.constData();
    }
}

} // namespace
