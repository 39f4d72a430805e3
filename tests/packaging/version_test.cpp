// SPDX-FileCopyrightText: 2026 The Tilvar developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every place that states the version agrees with the version the running program gives itself:
// the Debian changelog, the AppStream release and the manual page (its title, the game window's
// title it names, and its last words), each in its own spelling (1.0.0.0 or 1.0).

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QVersionNumber>

#include "game_app.h"

namespace {

// Each data row pairs a file with a pattern whose first group captures the version stated there,
// and with the Spelling expected of it. The test takes the first match in the file and compares
// the capture, as text, with what Spell makes of the version read from QCoreApplication after
// NameApplication has run. No expected number is written here.
enum class Spelling { Full, Short };

QString Spell(const QVersionNumber& version, Spelling spelling)
{
    switch (spelling) {
    case Spelling::Full:
        return version.toString();
    case Spelling::Short:
        return QStringLiteral("%1.%2").arg(version.majorVersion()).arg(version.minorVersion());
    }
    return {};
}

}  // namespace

class VersionTest : public QObject {
    Q_OBJECT

private slots:
    void theProgramHasAFourPartVersion()
    {
        NameApplication();
        QCOMPARE(QVersionNumber::fromString(QCoreApplication::applicationVersion()).segmentCount(), 4);
    }

    void everyPlaceStatesTheProgramsVersion_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<Spelling>("spelling");
        const QString packaging = QStringLiteral(TILVAR_PACKAGING_DIR "/");
#ifdef TILVAR_DEBIAN_CHANGELOG
        // The group runs to the last hyphen inside the parentheses, which drops the Debian
        // revision: "tilvar (1.0-1)" yields 1.0.
        QTest::newRow("Debian changelog, newest entry's upstream version")
            << QStringLiteral(TILVAR_DEBIAN_CHANGELOG) << "^tilvar \\(([^)]*)-[^-)]*\\)" << Spelling::Short;
#endif
        QTest::newRow("AppStream newest release")
            << packaging + "io.github.tilvar.tilvar.metainfo.xml" << "<release version=\"([^\"]*)\""
            << Spelling::Short;
        QTest::newRow("manual page title line")
            << packaging + "tilvar.6" << "^\\.TH TILVAR 6 \\S+ \"Tilvar ([^\"]*)\"" << Spelling::Short;
        // The three lines must follow each other directly, since the pattern spells out the
        // newlines between them.
        QTest::newRow("manual page WINDOWS, the game window's title")
            << packaging + "tilvar.6" << "^\\.SH WINDOWS\n\\.TP\n\\.B Tilvar (\\S+)$" << Spelling::Short;
        // The capture must end in a digit, so a full stop closing the sentence stays out of it.
        QTest::newRow("manual page VERSION")
            << packaging + "tilvar.6" << "program version ([0-9.]*[0-9])" << Spelling::Full;
    }

    void everyPlaceStatesTheProgramsVersion()
    {
        QFETCH(QString, path);
        QFETCH(QString, pattern);
        QFETCH(Spelling, spelling);

        NameApplication();
        const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString text = QString::fromUtf8(file.readAll());
        // MultilineOption lets ^ and $ match at every line, not just at the ends of the text.
        const QRegularExpressionMatch match =
            QRegularExpression(pattern, QRegularExpression::MultilineOption).match(text);
        QVERIFY2(match.hasMatch(), qPrintable(pattern + " not found in " + path));
        QCOMPARE(match.captured(1), Spell(version, spelling));
    }
};

QTEST_GUILESS_MAIN(VersionTest)
#include "version_test.moc"
