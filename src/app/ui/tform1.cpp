// The main window's creation, its placement on the screen, the help files
// and stay on top.
#include "app/ui/tform1.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include "app/core/caption.h"
#include "app/core/path_names.h"
#include "app/ui/document_file.h"
#include "app/ui/tform1_accessible.h"
#include "app/ui/wintop.h"
#include "platform/core/centring.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/services.h"
#include "platform/ui/window_geometry.h"
#include "text/ui/text_area.h"

namespace {

constexpr int kDesignedWidth = 473;
constexpr int kDesignedHeight = 530;

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}
std::string toUtf8(const QString& text) {
    return text.toStdString();
}

}  // namespace

TForm1::TForm1(Services& services, QWidget* parent) : Form(services, parent) {
    installMainWindowAccessibility();
    setObjectName("Form1");
    createControls();
    createMenu();
    document_ = std::make_unique<DocumentFile>(services, *mo, *this);
    connect(document_.get(), &DocumentFile::fileAdopted, this, &TForm1::fileAdopted);
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
    setWindowTitle(kDesignedCaption);
    // The title bar keeps the desktop's ordinary window buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    mo = new TextArea(services(), this);
    mo->setObjectName("mo");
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
    placeAsDesigned();
    installFormStorage();
    createSearchDialogs();
}

// The designed size is the outer one, and the centring is by it: the
// frame's thickness comes off the client area. Before the first show the
// window has no frame yet, so the client area takes the whole size.
void TForm1::placeAsDesigned() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QMargins frame = frameMargins(*this);
    resize(kDesignedWidth - frame.left() - frame.right(),
           kDesignedHeight - frame.top() - frame.bottom());
    move(centredStart(screen.left(), screen.width(), kDesignedWidth),
         centredStart(screen.top(), screen.height(), kDesignedHeight));
    designed_ = {pos(), size()};
}

// Where placeAsDesigned put it: a restored placement, or the user, moved it
// or sized it otherwise.
bool TForm1::isPlacedAsDesigned() const {
    return QRect(pos(), size()) == designed_ && windowState() == Qt::WindowNoState;
}

// The window system frames the window while showing it; its first exposure
// comes after that. A stored placement, restored before FormShow, is left
// as it is.
void TForm1::placeAgainWhenFramed() {
    QWindow* window = windowHandle();
    awaitingFrame_ = window != nullptr && isPlacedAsDesigned();
    if (awaitingFrame_) {
        window->installEventFilter(this);
    }
}

void TForm1::placeOnFirstExposure(const QEvent* event) {
    if (!awaitingFrame_ || event->type() != QEvent::Expose || !windowHandle()->isExposed()) {
        return;
    }
    awaitingFrame_ = false;
    windowHandle()->removeEventFilter(this);
    if (isPlacedAsDesigned() && !frameMargins(*this).isNull()) {
        placeAsDesigned();
    }
}

// Watched: the native window until its first exposure, the wheel over the
// text, and the text area, whose own key handler runs after the window's
// (key preview).
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        placeOnFirstExposure(event);
        return false;
    }
    // The Menu key comes as this request, at a point of the text area
    // rather than of its view: it opens the menu as Shift+F10 does.
    if (watched == mo && event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        guard([this] { openMenuAtCaret(); });
        return true;
    }
    if (event->type() == QEvent::Wheel && watched == mo->viewport() &&
        moWheel(static_cast<QWheelEvent*>(event))) {
        return true;
    }
    const bool stopped = Form::eventFilter(watched, event);
    if (watched == mo && event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        guard([this, keyEvent] { moKeyDown(keyEvent); });
    }
    return stopped;
}

void TForm1::FormResize() {
    mo->viewport()->update();
}

void TForm1::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    FormResize();
}

void TForm1::FormHide() {
    OpenDialog1.FileName = CurrentFileName();
}

void TForm1::FormDestroy() {}

void TForm1::CheckBox1Click() {
    Wintop::SetTopmost(this, CheckBox1->isChecked());
}

void TForm1::ShowNotice(const QString& text) {
    services().showNotice(this, text, noticeCorner(*this));
}

void TForm1::OpenHelpGuide() {
    const auto exists = [](const std::string& path) { return QFileInfo::exists(fromUtf8(path)); };
    openHelpFile(fromUtf8(helpGuideToOpen(toUtf8(services().executablePath()), exists)));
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

void TForm1::fileAdopted(const QString& path, bool nameInCaption) {
    OpenDialog1.FileName = path;
    if (nameInCaption) {
        setWindowTitle(fromUtf8(fileCaption(toUtf8(path))));
    }
}
