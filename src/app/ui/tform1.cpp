#include "app/ui/tform1.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "app/ui/wintop.h"
#include "editor/core/caption.h"
#include "editor/core/path_names.h"
#include "platform/core/centring.h"
#include "platform/ui/services.h"
#include "platform/ui/text_area.h"

namespace {

constexpr int kDesignedWidth = 473;
constexpr int kDesignedHeight = 530;
constexpr int kNoticeOffset = 40;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}
std::string toUtf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

TForm1::TForm1(Services& services, QWidget* parent) : Form(services, parent) {
    setObjectName("Form1");
    Unit1::CurrentFileName.clear();
    Unit1::FontColorIndex = 0;
    Unit1::BackColorIndex = 0;
    createControls();
    createMenu();
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
    setWindowTitle(kDesignedCaption);
    // The title bar keeps the desktop's ordinary window buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    mo = new TextArea(services(), this);
    mo->setObjectName("mo");
    mo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mo);

    CoulFont = new QLabel(this);
    CoulFont->setObjectName("CoulFont");
    CoulFont->hide();
    CoulFd = new QLabel(this);
    CoulFd->setObjectName("CoulFd");
    CoulFd->hide();
    CheckBox1 = new QCheckBox("CheckBox1", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->hide();
    connectHandler(CheckBox1, &QCheckBox::toggled, [this] { CheckBox1Click(); });
    setKeyPreview(true);
    resize(kDesignedWidth, kDesignedHeight);
}

void TForm1::setToolWindows(Form* form2, Form* form11, Form* form10, Form* form12) {
    form2_ = form2;
    form11_ = form11;
    form10_ = form10;
    form12_ = form12;
}

void TForm1::setCommandLineArguments(const QStringList& arguments) {
    commandLineArguments_ = arguments;
}

void TForm1::FormCreate() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(centredStart(screen.left(), screen.width(), frameGeometry().width()),
         centredStart(screen.top(), screen.height(), frameGeometry().height()));
    installFormStorage();
    createSearchDialogs();
}

void TForm1::FormResize() {
    mo->viewport()->update();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    FormResize();
}

void TForm1::FormHide() {
    OpenDialog1.FileName = Unit1::CurrentFileName;
}

void TForm1::FormDestroy() {}

void TForm1::CheckBox1Click() {
    Wintop::SetTopmost(this, CheckBox1->isChecked());
}

void TForm1::ShowNotice(const QString& text) {
    const QPoint corner = frameGeometry().topLeft();
    services().showNotice(this, text, corner + QPoint(kNoticeOffset, kNoticeOffset));
}

void TForm1::OpenHelpGuide() {
    openHelpFile(fromUtf8(helpGuidePath(toUtf8(services().executablePath()))));
}

void TForm1::OpenExeHelp() {
    openHelpFile(fromUtf8(withExtension(toUtf8(services().executablePath()), ".chm")));
}

void TForm1::openHelpFile(const QString& path) {
    if (!QFileInfo::exists(path)) {
        ShowNotice(path + " introuvable.");
        return;
    }
    if (!services().shellOpen(path)) {
        ShowNotice("Impossible d'afficher le fichier " + path);
    }
}

void TForm1::setFileCaption(const QString& path) {
    setWindowTitle(fromUtf8(fileCaption(toUtf8(path))));
}
