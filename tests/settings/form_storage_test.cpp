// The settings store on real windows, offscreen, with the fake services:
// what a save writes, key for key, and what a show restores.
#include "settings/ui/form_storage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include <memory>
#include <string>

#include "fake_services.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/window_geometry.h"
#include "settings/ui/control_bindings.h"
#include "temp_folder.h"
#include "text/ui/text_area.h"

using settings::TFormPlacement;

namespace {

// A main window like the editor's: sizeable, with the kinds it stores.
class TForm1 : public Form {
    Q_OBJECT
  public:
    // The object names match the component names used in StoredProps; the geometry set here,
    // 100,50 at 473x530, is the designed place that stays when a stored rectangle is rejected.
    explicit TForm1(Services& services) : Form(services) {
        mo = new TextArea(services, this);
        mo->setObjectName("mo");
        CoulFont = new QLabel(this);
        CoulFont->setObjectName("CoulFont");
        CoulFd = new QLabel(this);
        CoulFd->setObjectName("CoulFd");
        CheckBox1 = new QCheckBox("CheckBox1", this);
        CheckBox1->setObjectName("CheckBox1");
        CheckBox1->hide();
        // Counts every toggle, so a test can tell whether a restored checked state went through
        // the control's own signal.
        connect(CheckBox1, &QCheckBox::toggled, this, [this] { ++clicks; });
        setGeometry(100, 50, 473, 530);
    }

    TextArea* mo;
    QLabel* CoulFont;
    QLabel* CoulFd;
    QCheckBox* CheckBox1;
    FontSpec FontDialog1Font;
    QString OpenDialog1FileName;
    settings::TFormStorage FormStorage1;
    int clicks = 0;
    int sizeAtShow = 0;  // the font size FormShow saw

  protected:
    // FontDialog1 and OpenDialog1 are plain fields, not widgets, so they reach the storage only
    // through Bind, as does mo's font and colour. The order of this list is the order of the field
    // keys written after the placement keys, as the first test checks.
    void FormCreate() override {
        FormStorage1.StoredProps = {
            "mo.Font",           "CoulFont.Caption", "CoulFd.Caption",      "mo.Color",
            "CheckBox1.Checked", "FontDialog1.Font", "OpenDialog1.FileName"};
        FormStorage1.IniFileName = services().settingsPath();
        FormStorage1.Bind(settings::BindFont("FontDialog1", FontDialog1Font));
        FormStorage1.Bind(settings::BindFileName("OpenDialog1", OpenDialog1FileName));
        FormStorage1.Bind(settings::BindTextArea(
            "mo",
            {[this] { return mo->fontSpec(); }, [this](const FontSpec& f) { mo->setFontSpec(f); },
             [this] { return mo->background(); }, [this](TColor c) { mo->setBackground(c); }}));
        FormStorage1.Install(*this);
    }
    // Records the font size FormShow sees, so a test can tell whether stored values are already
    // applied when it runs.
    void FormShow() override { sizeAtShow = mo->fontSpec().size(); }
};

// A fixed-size tool dialog centred over the main window.
class TForm2 : public Form {
    Q_OBJECT
  public:
    TForm2(Services& services, int options) : Form(services), options_(options) {
        RadioGroup1 = new QButtonGroup(this);
        RadioGroup1->setObjectName("RadioGroup1");
        for (const char* caption : {"Version 450", "Versions 470 à 472 ", "Version 475 et 480"}) {
            RadioGroup1->addButton(new QRadioButton(caption, this));
        }
        // The third button is checked as designed, so index 2 is what a save writes when nothing
        // restored another value.
        RadioGroup1->buttons()[2]->setChecked(true);
        Edit1 = new QLineEdit(this);
        Edit1->setObjectName("Edit1");
        ComboBox1 = new QComboBox(this);
        ComboBox1->setObjectName("ComboBox1");
        ComboBox1->setEditable(true);
        PageControl1 = new QTabWidget(this);
        PageControl1->setObjectName("PageControl1");
        for (const char* name : {"TabSheet1", "TabSheet2"}) {
            auto* page = new QWidget;
            page->setObjectName(name);
            PageControl1->addTab(page, name);
        }
        setGeometry(300, 300, 200, 100);
        // A fixed size makes the storage restore only the position, as
        // FixedSizeDialogGetsItsPositionOnly checks.
        setFixedSize(200, 100);
    }

    QButtonGroup* RadioGroup1;
    QLineEdit* Edit1;
    QComboBox* ComboBox1;
    QTabWidget* PageControl1;
    double value = 0;
    settings::TFormStorage FormStorage1;

  protected:
    // Only RadioGroup1 is stored by default; any non-zero options add four more names and are
    // passed on as the storage's placement options. RxCalculator1 is no widget, only the value
    // field bound below.
    void FormCreate() override {
        FormStorage1.StoredProps = {"RadioGroup1.ItemIndex"};
        if (options_ != 0) {
            FormStorage1.StoredProps << "Edit1.Text"
                                     << "PageControl1.ActivePage"
                                     << "ComboBox1.Text"
                                     << "RxCalculator1.Value";
        }
        FormStorage1.IniFileName = services().settingsPath();
        FormStorage1.Options = options_;
        // The first show of a run centres over the main window; later shows use the stored place.
        FormStorage1.CentreOverMainForm = true;
        FormStorage1.Bind(settings::BindValue(
            "RxCalculator1", [this] { return value; }, [this](double v) { value = v; }));
        FormStorage1.Install(*this);
    }

  private:
    int options_;
};

// Options asking for both the window state and the position.
constexpr int kPlacement = TFormPlacement::fpState | TFormPlacement::fpPosition;

class FormStorageTest : public ::testing::Test {
  protected:
    // Reads the whole file as text, so tests compare exact bytes, CRLF line ends included.
    std::string ini() const { return TempFolder::read(services.iniPath.toStdString()); }
    void writeIni(const std::string& text) const {
        TempFolder::write(services.iniPath.toStdString(), text);
    }
    // create() runs FormCreate, so the storage is installed, but nothing is read until show().
    std::unique_ptr<TForm1> mainWindow() {
        auto form = std::make_unique<TForm1>(services);
        form->create();
        return form;
    }
    std::unique_ptr<TForm2> dialog(int options) {
        auto form = std::make_unique<TForm2>(services, options);
        form->create();
        return form;
    }
    // "[TForm1]" keys that place the window at the rectangle.
    std::string placement(const std::string& normPos, int showCmd = 1, int ppi = 0) const {
        // Uses the probe widget's screen density unless ppi is given, so by default the stored
        // density matches the screen and the rectangle is applied; placement("30,40,530,640")
        // yields ShowCmd=1 and that NormPos.
        const ScreenInfo screen = screenOf(probe);
        return "FormVersion=0\r\nFlags=0\r\nShowCmd=" + std::to_string(showCmd) +
               "\r\nPixelsPerInch=" + std::to_string(ppi != 0 ? ppi : screen.pixelsPerInch) +
               "\r\nNormPos=" + normPos + "\r\n";
    }
    // The screen's size in parentheses, such as (1024x768), appended to MinMaxPos and NormPos to
    // form the key for this screen.
    static std::string suffix() {
        const ScreenInfo screen = screenOf(QWidget());
        return "(" + std::to_string(screen.width) + "x" + std::to_string(screen.height) + ")";
    }

    // Its iniPath is the file every test reads and writes, and its errors collect the messages the
    // storage reports.
    FakeServices services;
    // A bare widget used only to ask which screen and density the tests run on.
    QWidget probe;
};

// Rectangles as the windowing system gives them: NormPos is the outer (frame)
// rectangle, and the maximized position lies one frame off the screen.
std::string normPos(const QRect& frame) {
    // Right and bottom are left+width and top+height, one past the last pixel: a 500x600 frame at
    // 30,40 gives "30,40,530,640".
    return std::to_string(frame.left()) + "," + std::to_string(frame.top()) + "," +
           std::to_string(frame.left() + frame.width()) + "," +
           std::to_string(frame.top() + frame.height());
}

// The maximized position is stored as minus the frame's side and bottom borders, each placement
// key is written with the screen suffix before the plain one, Visible is 0 after a close, and each
// font expands to seven keys.
TEST_F(FormStorageTest, FirstCloseOfTheMainWindowWritesItsSectionInOrder) {
    auto form = mainWindow();
    form->show();
    const QRect frame = form->frameGeometry();
    // The gap between the client and frame left edges is the frame's side border width.
    const int side = form->geometry().left() - frame.left();
    const int bottom = frame.bottom() - form->geometry().bottom();
    form->close();
    const std::string minMax = "=-1,-1," + std::to_string(-side) + "," + std::to_string(-bottom);
    const ScreenInfo screen = screenOf(*form);
    auto fontKeys = [](const std::string& p) {
        return p + "FontCharset=0\r\n" + p + "FontColor=-2147483640\r\n" + p +
               "FontHeight=-13\r\n" + p + "FontName=Verdana\r\n" + p + "FontPitch=fpDefault\r\n" +
               p + "FontSize=10\r\n" + p + "FontStyle=[]\r\n";
    };
    EXPECT_EQ(ini(), "[TForm1]\r\nFormVersion=0\r\nFlags=0\r\nShowCmd=1\r\nPixelsPerInch=" +
                         std::to_string(screen.pixelsPerInch) + "\r\nMinMaxPos" + suffix() +
                         minMax + "\r\nMinMaxPos" + minMax + "\r\nNormPos" + suffix() + "=" +
                         normPos(frame) + "\r\nNormPos=" + normPos(frame) + "\r\nVisible=0\r\n" +
                         fontKeys("mo_") +
                         "CoulFont_Caption=\r\nCoulFd_Caption=\r\nmo_Color=-2147483643\r\n"
                         "CheckBox1_Checked=False\r\n" +
                         fontKeys("FontDialog1_") + "OpenDialog1_FileName=\r\n");
}

// Without placement options no placement keys are written, only FormVersion and the one field; the
// designed third button gives ItemIndex 2.
TEST_F(FormStorageTest, DialogWithoutPlacementWritesOnlyItsVersionAndFields) {
    auto form = dialog(0);
    form->show();
    form->close();
    EXPECT_EQ(ini(), "[TForm2]\r\nFormVersion=0\r\nRadioGroup1_ItemIndex=2\r\n");
}

// The first block saves at close and destroys the window; the second window reads the file only at
// show, before FormShow runs, so sizeAtShow already sees 14.
TEST_F(FormStorageTest, ARestartFindsEveryStoredPropertyBeforeFormShow) {
    {
        auto form = mainWindow();
        form->show();
        FontSpec font = form->mo->fontSpec();
        font.setSize(14);
        font.bold = true;
        form->mo->setFontSpec(font);
        form->mo->setBackground(rgbColor(255, 255, 185));
        form->CoulFont->setText("3");
        form->CoulFd->setText("'abc'");
        form->CheckBox1->setChecked(true);
        form->FontDialog1Font.name = "Arial";
        form->OpenDialog1FileName = "/tmp/notes à lire.txt";
        form->close();
        form->destroyForm();
    }
    // The caption is written inside double quotes and reads back without them.
    EXPECT_NE(ini().find("CoulFd_Caption=\"'abc'\"\r\n"), std::string::npos);
    auto form = mainWindow();
    EXPECT_EQ(form->clicks, 0);  // nothing is read at creation
    form->show();
    EXPECT_EQ(form->sizeAtShow, 14);
    EXPECT_TRUE(form->mo->fontSpec().bold);
    EXPECT_EQ(form->mo->background(), rgbColor(255, 255, 185));
    EXPECT_EQ(form->CoulFont->text(), "3");
    EXPECT_EQ(form->CoulFd->text(), "'abc'");
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_EQ(form->clicks, 1);  // the click handler ran for the restored state
    EXPECT_EQ(form->FontDialog1Font.name, "Arial");
    EXPECT_EQ(form->OpenDialog1FileName, "/tmp/notes à lire.txt");
}

// A caption of one double quote is stored as three quotes and reads back as the single character.
TEST_F(FormStorageTest, ALoneDoubleQuoteComesBackWhole) {
    {
        auto form = mainWindow();
        form->show();
        form->CoulFont->setText("\"");
        form->close();
    }
    EXPECT_NE(ini().find("CoulFont_Caption=\"\"\"\r\n"), std::string::npos);
    auto form = mainWindow();
    form->show();
    EXPECT_EQ(form->CoulFont->text(), "\"");
}

// Edit1's surrounding spaces do not come back; the page is stored by its name, and 1/3 is stored
// with 15 digits, so it reads back as 0.333333333333333.
TEST_F(FormStorageTest, DialogFieldsOfEveryKindComeBack) {
    {
        auto form = dialog(kPlacement);
        form->show();
        form->RadioGroup1->buttons()[0]->setChecked(true);
        form->Edit1->setText("  12/05/2026 ");
        form->ComboBox1->setEditText("16");
        form->PageControl1->setCurrentIndex(1);
        form->value = 1.0 / 3;
        form->close();
    }
    EXPECT_NE(ini().find("PageControl1_ActivePage=TabSheet2\r\n"), std::string::npos);
    EXPECT_NE(ini().find("RxCalculator1_Value=0.333333333333333\r\n"), std::string::npos);
    auto form = dialog(kPlacement);
    form->show();
    EXPECT_EQ(form->RadioGroup1->checkedId(),
              form->RadioGroup1->id(form->RadioGroup1->buttons()[0]));
    EXPECT_EQ(form->Edit1->text(), "12/05/2026");
    EXPECT_EQ(form->ComboBox1->currentText(), "16");
    EXPECT_EQ(form->PageControl1->currentIndex(), 1);
    EXPECT_DOUBLE_EQ(form->value, 0.333333333333333);
}

// An index past the three buttons, a page no tab has and an overflowing number are each ignored,
// leaving the designed button, the first page and the value 2.
TEST_F(FormStorageTest, OutOfRangeOrUnknownValuesKeepTheDesignedOnes) {
    writeIni(
        "[TForm2]\r\nRadioGroup1_ItemIndex=7\r\nPageControl1_ActivePage=Ghost\r\n"
        "RxCalculator1_Value=1E999\r\n");
    auto form = dialog(kPlacement);
    form->value = 2;
    form->show();
    EXPECT_TRUE(form->RadioGroup1->buttons()[2]->isChecked());
    EXPECT_EQ(form->PageControl1->currentIndex(), 0);
    EXPECT_EQ(form->value, 2);
}

// A stored -1 means none selected: a radio group refuses it unless its
// window takes it as it is.
TEST_F(FormStorageTest, NoneSelectedIsRefusedUnlessTheWindowTakesIt) {
    // The refusing dialog keeps its designed button and writes 2 over -1 at close; the existing
    // key keeps its place and FormVersion is added after it.
    writeIni("[TForm2]\r\nRadioGroup1_ItemIndex=-1\r\n");
    auto refusing = dialog(0);
    refusing->show();
    EXPECT_TRUE(refusing->RadioGroup1->buttons()[2]->isChecked());
    refusing->close();
    EXPECT_EQ(ini(), "[TForm2]\r\nRadioGroup1_ItemIndex=2\r\nFormVersion=0\r\n");

    writeIni("[TForm2]\r\nRadioGroup1_ItemIndex=-1\r\n");
    auto taking = dialog(0);
    // After allowNoneStored the -1 is applied: no button is checked and -1 is written back.
    allowNoneStored(*taking->RadioGroup1);
    taking->show();
    EXPECT_EQ(taking->RadioGroup1->checkedButton(), nullptr);
    taking->close();
    EXPECT_EQ(ini(), "[TForm2]\r\nRadioGroup1_ItemIndex=-1\r\nFormVersion=0\r\n");
}

// The key with this screen's suffix wins over the plain one when both exist: "60,70,460,370"
// becomes a 400x300 frame at 60,70.
TEST_F(FormStorageTest, PositionComesFromTheScreensKeyElseThePlainOne) {
    writeIni("[TForm1]\r\n" + placement("30,40,530,640"));
    auto form = mainWindow();
    form->show();
    EXPECT_EQ(form->frameGeometry(), QRect(30, 40, 500, 600));
    form->close();
    writeIni("[TForm1]\r\n" + placement("30,40,530,640") + "NormPos" + suffix() +
             "=60,70,460,370\r\n");
    form = mainWindow();
    form->show();
    EXPECT_EQ(form->frameGeometry(), QRect(60, 70, 400, 300));
}

// A place stored where no screen shows the title bar (by a Wayland start,
// or on a screen that is gone) would leave the window out of reach.
TEST_F(FormStorageTest, ATitleBarOffEveryScreenComesOntoTheNearestOne) {
    // availableGeometry leaves out panels, so the first case lands at the usable area's top-left,
    // and the second is pulled left until its right edge meets the area's: right() + 1 is one past
    // the last column, minus the 400 width.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        std::string normPos;
        QRect expected;
    } cases[] = {
        {"-3,-30,470,500", {screen.left(), screen.top(), 473, 530}},
        {"5000,40,5400,340", {screen.right() + 1 - 400, 40, 400, 300}},
        {"-100,40,400,340", {-100, 40, 500, 300}},  // the title bar shows in part: left alone
    };
    for (const auto& c : cases) {
        writeIni("[TForm1]\r\n" + placement(c.normPos));
        auto form = mainWindow();
        form->show();
        EXPECT_EQ(form->frameGeometry(), c.expected) << c.normPos;
        form->close();
    }
}

// A stored density of 144 against the screen's keeps the stored rectangle from being applied, so
// the normal geometry keeps the designed top-left 100,50, while ShowCmd 3 still maximizes and the
// check box is still restored.
TEST_F(FormStorageTest, AnotherPixelDensityKeepsThePositionButRestoresTheRest) {
    writeIni("[TForm1]\r\n" + placement("30,40,530,640", 3, 144) + "CheckBox1_Checked=True\r\n");
    auto form = mainWindow();
    form->show();
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form->normalGeometry().topLeft(), QPoint(100, 50));
    EXPECT_TRUE(form->CheckBox1->isChecked());
}

// The right edge 5 lies left of the left edge 10, so the width is negative and the designed
// geometry stays.
TEST_F(FormStorageTest, ARectangleWithoutWidthIsNotApplied) {
    writeIni("[TForm1]\r\n" + placement("10,20,5,500"));
    auto form = mainWindow();
    form->show();
    EXPECT_EQ(form->geometry(), QRect(100, 50, 473, 530));
}

// ShowCmd 3 maximizes and the save keeps ShowCmd=3 with the normal rectangle unchanged; ShowCmd 2
// shows the window normal first.
TEST_F(FormStorageTest, ShowCommandsGiveTheWindowState) {
    writeIni("[TForm1]\r\n" + placement("30,40,530,640", 3));
    auto form = mainWindow();
    form->show();
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    form->close();
    EXPECT_NE(ini().find("ShowCmd=3\r\n"), std::string::npos);
    EXPECT_NE(ini().find("NormPos=30,40,530,640\r\n"), std::string::npos);

    writeIni("[TForm1]\r\n" + placement("30,40,530,640", 2));
    form = mainWindow();
    form->show();
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);  // shown normal first
    // The minimize is seen only once pending events have been processed.
    QApplication::processEvents();
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);  // then the program is minimized
}

// The stored rectangle is bigger than the fixed dialog, and only its top-left is used, from the
// second show on; the first show centres over the main window, left being the main window's left
// plus half the width difference.
TEST_F(FormStorageTest, FixedSizeDialogGetsItsPositionOnly) {
    auto main = mainWindow();
    main->show();
    writeIni("[TForm2]\r\n" + placement("20,30,900,900"));
    auto form = dialog(kPlacement);
    form->show();  // first show of the run: centred over the main window
    const QRect over = main->frameGeometry();
    const QSize own = form->frameGeometry().size();
    EXPECT_EQ(form->frameGeometry().topLeft(),
              QPoint(over.left() + (over.width() - own.width()) / 2,
                     over.top() + (over.height() - own.height()) / 2));
    form->close();
    // The first close saved the centred place over the file, so the stored one is written again
    // before the next show.
    writeIni("[TForm2]\r\n" + placement("20,30,900,900"));
    form->show();  // later shows: where the file says, at the designed size
    EXPECT_EQ(form->frameGeometry(), QRect(QPoint(20, 30), own));
    EXPECT_EQ(form->size(), QSize(200, 100));
}

// Version -1 differs from the window's 0, so the stored caption is not applied, and the next save
// writes version 0 with the current empty caption.
TEST_F(FormStorageTest, OlderSettingsVersionRestoresNothingAndIsReplaced) {
    writeIni("[TForm1]\r\nFormVersion=-1\r\nCoulFont_Caption=5\r\n");
    auto form = mainWindow();
    form->show();
    EXPECT_EQ(form->CoulFont->text(), "");
    form->close();
    EXPECT_NE(ini().find("FormVersion=0\r\n"), std::string::npos);
    EXPECT_NE(ini().find("CoulFont_Caption=\r\n"), std::string::npos);
}

// A window never shown writes no file at all; one shown and destroyed without a close is saved
// then, with Visible=1.
TEST_F(FormStorageTest, OnlyShownWindowsWriteAndTheEndOfTheRunMarksVisible) {
    auto never = dialog(0);
    never->destroyForm();
    EXPECT_FALSE(QFile::exists(services.iniPath));

    auto form = mainWindow();
    form->show();
    form->destroyForm();  // shown, never closed: saved at the end of the run
    EXPECT_NE(ini().find("Visible=1\r\n"), std::string::npos);
    EXPECT_TRUE(form->FormStorage1.Saved());
}

// Each show reads the file again, so the change made while hidden gives way to what the first
// close saved; the second close then writes index 1.
TEST_F(FormStorageTest, EachCloseOfADialogSavesItAgain) {
    auto form = dialog(0);
    form->show();
    form->close();
    form->RadioGroup1->buttons()[1]->setChecked(true);
    form->show();  // the show restores the value saved at the first close
    EXPECT_TRUE(form->RadioGroup1->buttons()[2]->isChecked());
    form->RadioGroup1->buttons()[1]->setChecked(true);
    form->close();
    EXPECT_EQ(ini(), "[TForm2]\r\nFormVersion=0\r\nRadioGroup1_ItemIndex=1\r\n");
}

// With the file read-only, loading still works but every save fails: each close goes on and
// reports a message naming the path, and destruction reports once more, for three in all, while
// the file keeps its content.
TEST_F(FormStorageTest, ReadOnlySettingsFileIsReportedAtEveryCloseAndAtTheEnd) {
    writeIni("[TForm1]\r\nCoulFont_Caption=7\r\n");
    ::chmod(services.iniPath.toUtf8().constData(), 0444);
    const QString message =
        "Impossible d'écrire dans " + services.iniPath + " : permission refusée.";
    auto form = mainWindow();
    form->show();
    EXPECT_EQ(form->CoulFont->text(), "7");
    form->close();
    EXPECT_FALSE(form->isVisible());  // the close went on
    // ASSERT stops the test here when no message came, before errors[0] is read.
    ASSERT_EQ(services.errors.size(), 1u);
    EXPECT_EQ(services.errors[0], message);
    EXPECT_FALSE(form->FormStorage1.Saved());
    form->show();
    form->close();
    EXPECT_EQ(services.errors.size(), 2u);
    form->destroyForm();
    ASSERT_EQ(services.errors.size(), 3u);
    EXPECT_EQ(services.errors[2], message);
    EXPECT_EQ(ini(), "[TForm1]\r\nCoulFont_Caption=7\r\n");
}

}  // namespace

#include "form_storage_test.moc"
