// SPDX-License-Identifier: GPL-3.0-or-later
// The libraries' MIME type as a desktop sees it: the shared MIME database
// built from the system's types and ours, read by Qt as a file manager reads
// it. A library starts with FF 0A like a JPEG XL image; by name and by
// content alike it must be ours, and a JPEG XL image must stay one.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(MimeType, LibrariesAreOursByNameAndByContent) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (tool.isEmpty()) GTEST_SKIP() << "update-mime-database not found (shared-mime-info)";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // One database of the system's types and ours, as the package's install
    // makes it in /usr/share/mime: Qt ranks magic by priority only within one
    // database, so a second one in the home would not show the installed case.
    const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
    if (!QFile::exists(system)) GTEST_SKIP() << "no " << system.toStdString() << " (shared-mime-info)";
    const QString packages = home.filePath(QStringLiteral("share/mime/packages"));
    ASSERT_TRUE(QDir().mkpath(packages));
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("empty"))));
    ASSERT_TRUE(QFile::copy(system, packages + QStringLiteral("/freedesktop.org.xml")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZT_MIME_XML), packages + QStringLiteral("/org.zantrope.Zantrope.xml")));
    ASSERT_EQ(QProcess::execute(tool, {home.filePath(QStringLiteral("share/mime"))}), 0);
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("empty")).toLocal8Bit());
    qputenv("XDG_DATA_DIRS", home.filePath(QStringLiteral("share")).toLocal8Bit());

    const QMimeDatabase db;
    const QString ours = QStringLiteral("application/x-zantrope-library");
    ASSERT_TRUE(db.mimeTypeForName(ours).isValid()) << "the type was not registered";
    const QByteArray library = Read(QStringLiteral(ZT_BUNDLED_LIBRARY));
    ASSERT_FALSE(library.isEmpty());
    EXPECT_EQ(db.mimeTypeForData(library).name(), ours);
    EXPECT_EQ(db.mimeTypeForFile(QStringLiteral("holiday.dxg"), QMimeDatabase::MatchExtension).name(), ours);
    // A JPEG XL code stream starts with FF 0A too, then no resource header.
    const QByteArray jxl("\xFF\x0A\xFA\x7F\x01\x90\x08\x06\x01\x00\x48\x01", 12);
    if (db.mimeTypeForName(QStringLiteral("image/jxl")).isValid()) {
        EXPECT_EQ(db.mimeTypeForData(jxl).name(), QStringLiteral("image/jxl"));
    }
    EXPECT_NE(db.mimeTypeForData(jxl).name(), ours);
}

}  // namespace
