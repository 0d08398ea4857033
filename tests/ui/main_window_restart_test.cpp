// The real main window across a restart: what the user set in one run is
// there at the next start, before the last file is reopened.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>

#include "app/ui/tform1.h"
#include "fake_services.h"
#include "text/ui/text_area.h"

namespace {

TEST(MainWindowRestart, RestoresFontColoursStayOnTopAndTheLastFile) {
    FakeServices services;
    const QString notes = services.pathIn("notes à lire.txt");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("caf\xE9\r\nfin");
    }
    {
        TForm1 form(services);
        form.create();
        form.show();
        services.openAnswers.push_back(notes);
        form.Ouvrirlefichier1Click();
        FontSpec font = form.mo->fontSpec();
        font.setSize(16);
        form.mo->setFontSpec(font);
        form.NextFontColor();
        form.NextBackColor();
        form.CheckBox1->setChecked(true);
        form.close();
        form.destroyForm();
    }
    const FontSpec font = [&] {
        FontSpec f;
        f.setSize(16);
        return f;
    }();

    TForm1 form(services);
    form.create();
    const TColor designedBackground = form.mo->background();
    form.show();
    QApplication::processEvents();  // the start file loads once the window is up
    EXPECT_EQ(form.mo->fontSpec().height, font.height);
    EXPECT_NE(form.mo->fontSpec().color, clWindowText);
    EXPECT_NE(form.mo->background(), designedBackground);
    EXPECT_EQ(form.CoulFont->text(), "1");
    EXPECT_EQ(form.CoulFd->text(), "2");  // black skipped under the black text
    EXPECT_EQ(form.FontColorIndex, 1);    // FormShow saw the restored captions
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.CurrentFileName(), notes);
    EXPECT_EQ(form.mo->text(), "caf\xE9\r\nfin");
    EXPECT_TRUE(services.errors.empty());
    form.destroyForm();
}

}  // namespace
