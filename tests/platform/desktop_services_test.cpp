// The parts of the desktop services that can be checked without opening a
// box: filters, placement, regional conventions, paths, colours.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fake_services.h"
#include "platform/ui/color_convert.h"
#include "platform/ui/file_dialogs.h"
#include "platform/ui/font_convert.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/program_paths.h"
#include "platform/ui/regional_settings.h"
#include "platform/ui/text_codec.h"
#include "test_application.h"

// Each label|pattern pair becomes "label (patterns)", and the label keeps its own parentheses. *.*
// turns into * so files without a dot are shown too.
TEST(FileDialogFilter, BecomesQtFiltersThatShowEveryFileForStarDotStar) {
    EXPECT_EQ(
        toQtFilters(QStringLiteral("Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*")),
        (QStringList{QStringLiteral("Fichiers texte (*.txt) (*.txt)"),
                     QStringLiteral("Tous les fichiers (*.*) (*)")}));
    // Patterns separated by semicolons are joined with spaces inside one pair of parentheses. An
    // empty string gives no filters.
    EXPECT_EQ(toQtFilters(QStringLiteral("Textes|*.txt;*.log")),
              (QStringList{QStringLiteral("Textes (*.txt *.log)")}));
    EXPECT_TRUE(toQtFilters(QString()).isEmpty());
}

TEST(NoticePosition, ANegativeCoordinateCentresThatAxisOnly) {
    const QRect screen(0, 0, 1000, 800);
    const QSize box(200, 100);
    // A coordinate of zero or more is kept as given. A negative one centres the box on that axis
    // alone: (1000-200)/2 = 400 and (800-100)/2 = 350.
    EXPECT_EQ(noticePosition({140, 60}, box, screen), QPoint(140, 60));
    EXPECT_EQ(noticePosition({-10, 60}, box, screen), QPoint(400, 60));
    EXPECT_EQ(noticePosition({140, -1}, box, screen), QPoint(140, 350));
    // Centring is relative to the screen's own origin: 1000 + 400 = 1400.
    EXPECT_EQ(noticePosition({-5, -5}, box, QRect(1000, 0, 1000, 800)), QPoint(1400, 350));
    EXPECT_EQ(noticePosition({0, 0}, box, screen), QPoint(0, 0));
}

TEST(RegionalSettings, FrenchConventionsWhenTheSystemNamesNone) {
    // The C locale names no conventions, so the French decimal comma, euro and day-first dates are
    // used.
    const RegionalSettings none = regionalSettings(QLocale::c());
    EXPECT_EQ(none.decimalSeparator, QStringLiteral(","));
    EXPECT_EQ(none.currencySymbol, QStringLiteral("€"));
    EXPECT_EQ(none.shortDateFormat, QStringLiteral("dd/MM/yyyy"));

    const RegionalSettings english =
        regionalSettings(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(english.decimalSeparator, QStringLiteral("."));
    EXPECT_EQ(english.currencySymbol, QStringLiteral("$"));
}

TEST(ProgramPaths, BesideTheProgramOrInTheUsersFolder) {
    FakeServices services;  // for its folder
    const QString exe = services.pathIn(QStringLiteral("bin/scrivane"));
    const QString fallback = services.pathIn(QStringLiteral("user"));
    // Only bin exists, so the companion goes beside the executable: its name with the suffix
    // appended.
    QDir().mkpath(services.pathIn(QStringLiteral("bin")));
    EXPECT_EQ(companionPath(exe, QStringLiteral(".ini"), fallback),
              services.pathIn(QStringLiteral("bin/scrivane.ini")));

    const QString missing = services.pathIn(QStringLiteral("absent/scrivane"));
    // When the executable's folder is absent, the file goes in the fallback folder, which
    // companionPath creates.
    EXPECT_EQ(companionPath(missing, QStringLiteral(".txt"), fallback),
              services.pathIn(QStringLiteral("user/scrivane.txt")));
    EXPECT_TRUE(QFileInfo(fallback).isDir());

    // A system folder, even one the user may write (root can).
    for (const char* system : {"/usr/bin/scrivane", "/usr/local/bin/scrivane", "/bin/scrivane",
                               SCRIVANE_INSTALL_BINDIR "/scrivane"}) {
        // System install folders, including the one the build defines, always send the file to the
        // fallback.
        EXPECT_EQ(companionPath(QString::fromUtf8(system), QStringLiteral(".ini"), fallback),
                  services.pathIn(QStringLiteral("user/scrivane.ini")))
            << system;
    }

    EXPECT_TRUE(QFileInfo(realExecutablePath()).isAbsolute());
    EXPECT_TRUE(QFileInfo(realExecutablePath()).isExecutable());
}

TEST(ColorConvert, RgbValuesAndSystemColours) {
    testApplication();
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(toQColor(rgbColor(255, 128, 0), palette), QColor(255, 128, 0));
    // A plain value keeps red in its low byte, so 0x00FF0000 is pure blue.
    EXPECT_EQ(toQColor(0x00FF0000, palette), QColor(0, 0, 255));
    EXPECT_EQ(fromQColor(QColor(255, 128, 0)), rgbColor(255, 128, 0));
    EXPECT_EQ(toQColor(clWindow, palette), palette.color(QPalette::Base));
    EXPECT_EQ(toQColor(clWindowText, palette), palette.color(QPalette::Text));
    // Indices 13 and 15 map to the Highlight and Button roles. An index with no role still gives a
    // valid colour.
    EXPECT_EQ(toQColor(systemColor(13), palette), palette.color(QPalette::Highlight));
    EXPECT_EQ(toQColor(systemColor(15), palette), palette.color(QPalette::Button));
    EXPECT_TRUE(toQColor(systemColor(99), palette).isValid());
}

TEST(FontConvert, AChosenFontKeepsWhatQtDoesNotKnow) {
    testApplication();
    FontSpec base;
    base.charset = 238;
    base.pitch = FontPitch::fpFixed;
    QFont chosen(QStringLiteral("Verdana"));
    chosen.setPointSize(12);
    chosen.setBold(true);
    chosen.setStrikeOut(true);
    // fromQFont takes size and styles from the chosen font and the colour from its argument.
    // Charset and pitch, which QFont does not carry, come from base.
    const FontSpec spec = fromQFont(chosen, rgbColor(1, 2, 3), base);
    EXPECT_EQ(spec.size(), 12);
    // 12 points give a height of -16: four thirds of the size, negated.
    EXPECT_EQ(spec.height, -16);
    EXPECT_TRUE(spec.bold && spec.strikeOut);
    EXPECT_FALSE(spec.italic || spec.underline);
    EXPECT_EQ(spec.color, rgbColor(1, 2, 3));
    EXPECT_EQ(spec.charset, 238);
    EXPECT_EQ(spec.pitch, FontPitch::fpFixed);

    chosen.setFamily(QStringLiteral("Arial"));
    // With the other family, the pitch is no longer taken from base and comes back as the default.
    EXPECT_EQ(fromQFont(chosen, 0, base).pitch, FontPitch::fpDefault);
}

TEST(TextCodec, LineBreaksAndCharactersWithoutAByte) {
    // Every line-break form (CRLF, a lone CR or a lone LF) decodes to a single line feed.
    EXPECT_EQ(decodeDocument("a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(decodeDocument("\x80\x81\x9F"), QStringLiteral("€\u0081Ÿ"));
    // On encoding, paragraph and line separators, CRLF and lone CR all become CRLF. A character
    // outside the code page becomes one '?', and a surrogate pair counts once.
    EXPECT_EQ(encodeDocument(u"a\nb\u2029c\u2028d\r\ne\rf"), "a\r\nb\r\nc\r\nd\r\ne\r\nf");
    EXPECT_EQ(encodeDocument(u"\u00A0€Ω\U0001F600"), "\xA0\x80??");
}

TEST(TextCodec, FieldsKeepEveryByteAndMarkWhatHasNone) {
    // 0x80 is the euro sign, 0x9C the ligature, 0x81 one of the five unnamed bytes.
    const std::string bytes = "caf\xE9 \x80\x9C\x81";
    // The unnamed byte stays as the code point of its own value, so fieldBytes gives back every
    // byte.
    EXPECT_EQ(fieldText(bytes), QString::fromUtf8("café €œ\xC2\x81"));
    EXPECT_EQ(fieldBytes(fieldText(bytes)), bytes);
    // One '?' for the Greek letter and one for the pair of surrogates.
    EXPECT_EQ(fieldBytes(u"aΩ😀b"), "a??b");
    EXPECT_TRUE(fitsCodePage(u"€œ"));
    EXPECT_FALSE(fitsCodePage(u"Ω"));
}

TEST(FakeServicesScript, DialogsAnswerInOrderAndAnUnscriptedOneFailsWithoutBlocking) {
    FakeServices services;
    // Answers are used in order, one per saveFileDialog call, and each request is recorded for
    // inspection.
    services.saveAnswers = {services.pathIn(QStringLiteral("a.txt")), std::nullopt};
    FileDialogRequest request;
    request.defaultExtension = QStringLiteral("TXT");
    EXPECT_EQ(services.saveFileDialog(nullptr, request), services.pathIn(QStringLiteral("a.txt")));
    EXPECT_EQ(services.saveFileDialog(nullptr, request), std::nullopt);
    EXPECT_EQ(services.saveRequests.size(), 2u);
    EXPECT_EQ(services.saveRequests[0].defaultExtension, QStringLiteral("TXT"));
    // An open or font dialog with no scripted answer records a non-fatal failure and returns at
    // once instead of waiting for input. gtest-spi checks that the failure is reported with the
    // expected text.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(services.openFileDialog(nullptr, request), std::nullopt),
                            "unscripted open");
    EXPECT_NONFATAL_FAILURE(services.fontDialog(nullptr, FontSpec{}), "unscripted font");
}
