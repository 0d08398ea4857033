// The document's file life without the main window: a text area, its
// document, the fake services and real files.
#include "app/ui/document_file.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

#include "byte_texts.h"
#include "fake_services.h"
#include "platform/core/byte_file.h"
#include "platform/core/file_error.h"
#include "text/ui/text_area.h"

namespace {

class DocumentFileTest : public ::testing::Test {
  protected:
    FakeServices services;
    TextArea mo{services};
    DocumentFile document{services, mo, mo};

    void type(const QString& text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(&mo, &press);
    }
};

TEST_F(DocumentFileTest, FilesAreReadAndWrittenAsBytes) {
    const QString path = services.pathIn(QStringLiteral("fichier.txt"));
    mo.loadText(allBytes());
    document.save(path);
    mo.loadText("");
    document.load(path);
    EXPECT_EQ(mo.text(), withEveryBreakCrlf(allBytes()));
    EXPECT_FALSE(mo.isModified());
}

TEST_F(DocumentFileTest, AFailedLoadLeavesTheTextAsItWas) {
    mo.loadText("garde");
    type(QStringLiteral("!"));
    EXPECT_THROW(document.load(services.pathIn(QStringLiteral("absent.txt"))), FileError);
    EXPECT_THROW(document.load(services.folder()), FileError);
    EXPECT_EQ(mo.text(), "!garde");
    EXPECT_TRUE(mo.isModified());
}

// Open, Save as and the save at close move the current file together with
// the open dialog's proposal, and leave nothing to save.
TEST_F(DocumentFileTest, TheCurrentFileFollowsOpenAndSaveAs) {
    std::vector<std::pair<QString, bool>> adopted;
    QObject::connect(&document, &DocumentFile::fileAdopted, [&](const QString& path, bool caption) {
        adopted.emplace_back(path, caption);
    });
    const QString first = services.pathIn(QStringLiteral("un.txt"));
    const QString second = services.pathIn(QStringLiteral("deux.txt"));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("un");
    file.close();

    document.open(first);
    type(QStringLiteral("x"));
    document.saveAs(second);
    EXPECT_EQ(document.fileName(), second);
    EXPECT_FALSE(mo.isModified());
    type(QStringLiteral("y"));
    EXPECT_TRUE(document.saveAtClose());

    QFile written(second);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("xyun"));
    const std::vector<std::pair<QString, bool>> expected{{first, true}, {second, true}};
    EXPECT_EQ(adopted, expected);
}

// A file goes back in the form it came in: Open takes the new file's form,
// Save as keeps the document's.
TEST_F(DocumentFileTest, FilesAreWrittenBackInTheirOwnForm) {
    const QString script = services.pathIn(QStringLiteral("script.sh"));
    const QString letter = services.pathIn(QStringLiteral("lettre.txt"));
    const QString copy = services.pathIn(QStringLiteral("copie.txt"));
    writeFileBytes(script.toStdString(), "#!/bin/sh\necho oui\n");
    writeFileBytes(letter.toStdString(),
                   "\xEF\xBB\xBF"
                   "Chère amie,\r\nà bientôt\r\n");

    document.open(script);
    EXPECT_EQ(mo.text(), "#!/bin/sh\r\necho oui\r\n");
    type(QStringLiteral("é"));
    EXPECT_TRUE(document.saveAtClose());
    EXPECT_EQ(readFileBytes(script.toStdString()), "\xE9#!/bin/sh\necho oui\n");

    document.open(letter);
    EXPECT_EQ(mo.text(), "Ch\xE8re amie,\r\n\xE0 bient\xF4t\r\n");
    type(QStringLiteral("€"));
    document.saveAs(copy);
    EXPECT_EQ(readFileBytes(copy.toStdString()),
              "\xEF\xBB\xBF"
              "€Chère amie,\r\nà bientôt\r\n");
    EXPECT_EQ(readFileBytes(letter.toStdString()),
              "\xEF\xBB\xBF"
              "Chère amie,\r\nà bientôt\r\n");
    EXPECT_TRUE(services.notices.empty());
}

// Valid UTF-8 with a character the text cannot hold is shown byte by byte,
// said once, and written back as it was.
TEST_F(DocumentFileTest, AFileWithCharactersTheTextLacksIsKeptByteForByte) {
    const QString path = services.pathIn(QStringLiteral("prix.txt"));
    const std::string bytes = "Prix\xE2\x80\xAF: 5 €\n";
    writeFileBytes(path.toStdString(), bytes);
    document.open(path);
    ASSERT_EQ(services.notices.size(), 1u);
    EXPECT_EQ(services.notices[0].text,
              QStringLiteral("« prix.txt » contient des caractères que Scrivane ne sait pas "
                             "afficher : il est affiché octet par octet et sera sauvegardé tel "
                             "quel."));
    EXPECT_EQ(mo.text(), "Prix\xE2\x80\xAF: 5 \xE2\x82\xAC\r\n");
    type(QStringLiteral("!"));
    EXPECT_TRUE(document.saveAtClose());
    EXPECT_EQ(readFileBytes(path.toStdString()), "!" + bytes);
}

}  // namespace
