// The right-click menu: its entries, their enabling when it opens, and
// their handlers, in menu order.
#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPrinter>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <array>

#include "app/core/enum_order.h"
#include "app/ui/qt_keys.h"
#include "app/ui/tform1.h"
#include "platform/core/file_names.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/font_convert.h"
#include "platform/ui/services.h"
#include "spelling/ui/spelling.h"
#include "text/ui/text_area.h"
#include "text/ui/text_printer.h"

namespace {

// Each row holds a menu entry's TForm1 member that receives its QAction, the member function the
// entry runs, and its icons. Pointers to members let one constexpr table serve any TForm1
// instance.
struct MenuBinding {
    MenuEntry entry;
    QAction* TForm1::*action;
    void (TForm1::*handler)();
    const char* themeIcon;            // the desktop theme's picture, when it has one
    QStyle::StandardPixmap fallback;  // otherwise the style's own
};

using F = TForm1;
using E = MenuEntry;

// In menu order, one row per entry of menuEntries().
constexpr std::array<MenuBinding, kMenuEntryCount> kBindings = {{
    {E::Annuler1, &F::Annuler1, &F::Annuler1Click, "edit-undo", QStyle::SP_ArrowBack},
    {E::Couper1, &F::Couper1, &F::Couper1Click, "edit-cut", QStyle::SP_DialogDiscardButton},
    {E::Copier1, &F::Copier1, &F::Copier1Click, "edit-copy", QStyle::SP_FileDialogContentsView},
    {E::Coller1, &F::Coller1, &F::Coller1Click, "edit-paste", QStyle::SP_DialogApplyButton},
    {E::Supprimer1, &F::Supprimer1, &F::Supprimer1Click, "edit-delete",
     QStyle::SP_DialogCancelButton},
    {E::Viderlepressepapier1, &F::Viderlepressepapier1, &F::Viderlepressepapier1Click, "edit-clear",
     QStyle::SP_TrashIcon},
    {E::Slectionnertout1, &F::Slectionnertout1, &F::Slectionnertout1Click, "edit-select-all",
     QStyle::SP_FileDialogListView},
    {E::Chercher1, &F::Chercher1, &F::Chercher1Click, "edit-find",
     QStyle::SP_FileDialogContentsView},
    {E::ChercheretRemplacer1, &F::ChercheretRemplacer1, &F::ChercheretRemplacer1Click,
     "edit-find-replace", QStyle::SP_BrowserReload},
    {E::MinusculesenMajuscules1, &F::MinusculesenMajuscules1, &F::MinusculesenMajuscules1Click,
     "format-text-uppercase", QStyle::SP_ArrowUp},
    {E::Majusculesenminuscules1, &F::Majusculesenminuscules1, &F::Majusculesenminuscules1Click,
     "format-text-lowercase", QStyle::SP_ArrowDown},
    {E::Vrificationorthographique1, &F::Vrificationorthographique1,
     &F::Vrificationorthographique1Click, "tools-check-spelling", QStyle::SP_DialogYesButton},
    {E::Ouvrirlefichier1, &F::Ouvrirlefichier1, &F::Ouvrirlefichier1Click, "document-open",
     QStyle::SP_DialogOpenButton},
    {E::Sauvegardersous1, &F::Sauvegardersous1, &F::Sauvegardersous1Click, "document-save-as",
     QStyle::SP_DriveFDIcon},
    {E::Sauvegarderletexte1, &F::Sauvegarderletexte1, &F::Sauvegarderletexte1Click, "document-save",
     QStyle::SP_DialogSaveButton},
    {E::Imprimer1, &F::Imprimer1, &F::Imprimer1Click, "document-print", QStyle::SP_FileIcon},
    {E::ChiffrerDchiffrerletexte1, &F::ChiffrerDchiffrerletexte1,
     &F::ChiffrerDchiffrerletexte1Click, "security-high", QStyle::SP_MessageBoxWarning},
    {E::Calculssurlesdates1, &F::Calculssurlesdates1, &F::Calculssurlesdates1Click,
     "x-office-calendar", QStyle::SP_FileDialogDetailedView},
    {E::CalculettePlus1, &F::CalculettePlus1, &F::CalculettePlus1Click, "accessories-calculator",
     QStyle::SP_ComputerIcon},
    {E::GnrateurdeMDP1, &F::GnrateurdeMDP1, &F::GnrateurdeMDP1Click, "dialog-password",
     QStyle::SP_MessageBoxQuestion},
    {E::Quitter1, &F::Quitter1, &F::Quitter1Click, "application-exit",
     QStyle::SP_TitleBarCloseButton},
}};
// bindingOf indexes this table by the entry's numeric value, so row i must hold the i-th
// MenuEntry; the assertion holds that order at build time, and the array's size is
// kMenuEntryCount.
static_assert(followsEnum(kBindings, &MenuBinding::entry));

const MenuBinding& bindingOf(MenuEntry entry) {
    return kBindings[static_cast<std::size_t>(entry)];
}

}  // namespace

// Runs from the constructor after createControls, because Spelling and the context-menu hookup
// below need mo; until it has run, every action member and spelling stay null.
void TForm1::createMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Order, captions, object names and separators come from menuEntries(); kBindings adds only
    // the Qt side, looked up by entry rather than by position.
    for (const MenuEntryInfo& info : menuEntries()) {
        const MenuBinding& binding = bindingOf(info.entry);
        if (info.separatorBefore) {
            PopupMenu1->addSeparator();
        }
        // QIcon::fromTheme returns the style's standard icon when the desktop theme has no icon of
        // that name.
        const QIcon icon =
            QIcon::fromTheme(binding.themeIcon, style()->standardIcon(binding.fallback));
        QAction* action = PopupMenu1->addAction(icon, QString::fromUtf8(info.caption));
        action->setObjectName(info.name);
        // Stores the action in the member the row names, such as Annuler1, so the handlers and
        // PopupMenu1Popup can reach it.
        this->*binding.action = action;
        showKey(action, info.entry);
        // The spelling entry is an on/off state, which the settings also set.
        // Its state shows as a check mark, which styles draw only where the
        // entry shows no picture.
        const bool checkable = info.entry == MenuEntry::Vrificationorthographique1;
        action->setCheckable(checkable);
        action->setIconVisibleInMenu(!checkable);
        // The checkable entry listens to toggled, which also fires when code calls setChecked, so
        // a state set by the settings runs the handler too; the others listen to triggered, which
        // setChecked does not emit.
        const auto run = [this, handler = binding.handler] { (this->*handler)(); };
        if (checkable) {
            connectHandler(action, &QAction::toggled, run);
        } else {
            connectHandler(action, &QAction::triggered, run);
        }
    }
    PopupMenu1->setToolTipsVisible(true);
    // Spelling works on mo and reports its messages through ShowNotice.
    spelling = new Spelling(
        *mo, [this](const QString& text) { ShowNotice(text); }, this);
    // aboutToShow fires at every opening, so the enabling is recomputed each time the menu
    // appears.
    connectHandler(PopupMenu1, &QMenu::aboutToShow, [this] { PopupMenu1Popup(); });
    // With CustomContextMenu, a right-click emits customContextMenuRequested at a point in
    // viewport coordinates instead of opening the text area's own menu; the keyboard's request is
    // taken earlier by eventFilter.
    mo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(mo, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popupMenuAt(at); });
}

// The key shows at the entry's right; it runs through the window's key
// handler alone: an action only in a popup menu, and in no window, never
// takes its shortcut.
void TForm1::showKey(QAction* action, MenuEntry entry) {
    // Entries with no key in the key table show no shortcut; a binding to the wheel gives an empty
    // sequence, which shows nothing either.
    if (const std::optional<KeyBinding> key = menuKey(entry)) {
        action->setShortcut(keySequenceOf(*key));
        action->setShortcutVisibleInContextMenu(true);
    }
}

void TForm1::popupMenuAt(QPoint viewportPoint) {
    // The spelling entries for the word under the point are set up first; popup then emits
    // aboutToShow, so PopupMenu1Popup runs after this preparation.
    spelling->prepareMenuAt(*PopupMenu1, viewportPoint);
    PopupMenu1->popup(mo->viewport()->mapToGlobal(viewportPoint));
}

// A caret scrolled out of view gives the nearest point of the view.
void TForm1::openMenuAtCaret() {
    // right() and bottom() are width−1 and height−1, so the point stays inside the view: a caret
    // centred at (−5, 300) in a 400×200 view gives (0, 199).
    const QRect view = mo->viewport()->rect();
    const QPoint caret = mo->caretRect().center();
    popupMenuAt({std::clamp(caret.x(), view.left(), view.right()),
                 std::clamp(caret.y(), view.top(), view.bottom())});
}

QAction* TForm1::menuAction(MenuEntry entry) const {
    return this->*bindingOf(entry).action;
}

// Read fresh at each call, clipboard included, so a handler sees the state at the moment it runs
// rather than when the menu last opened.
EditorState TForm1::editorState() const {
    EditorState state;
    state.canUndo = mo->canUndo();
    state.hasSelection = mo->selLength() > 0;
    state.clipboardHasText = services().clipboardHasText();
    state.textNotEmpty = mo->lineCount() > 0;
    state.modified = mo->isModified();
    state.spellingAvailable = spelling->isAvailable();
    return state;
}

// Handlers call this themselves because they can run without the menu having just opened, for
// example from the key table, while the actions' enabled flags date from the last opening.
bool TForm1::allows(MenuEntry entry) const {
    return isMenuEntryEnabled(entry, editorState());
}

void TForm1::PopupMenu1Popup() {
    const EditorState state = editorState();
    for (const MenuEntryInfo& info : menuEntries()) {
        menuAction(info.entry)->setEnabled(isMenuEntryEnabled(info.entry, state));
    }
    // The tooltip is reset from unavailableReason() at each opening.
    Vrificationorthographique1->setToolTip(spelling->unavailableReason());
}

// A dictionary that fails to load leaves the entry off.
void TForm1::Vrificationorthographique1Click() {
    // This handler runs on toggled, so unchecking would call it again with setActive(false); the
    // blocker mutes that signal while the check mark goes back off.
    if (!spelling->setActive(Vrificationorthographique1->isChecked())) {
        const QSignalBlocker quiet(Vrificationorthographique1);
        Vrificationorthographique1->setChecked(false);
    }
}

// The text is only read: a failed printer or file leaves it as it is.
void TForm1::Imprimer1Click() {
    // The document name is the current file's name part, and the PDF path offered to the print
    // dialog is the current file with its extension changed to .pdf.
    QPrinter printer(QPrinter::HighResolution);
    const QString title = QString::fromStdString(fileName(CurrentFileName().toStdString()));
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Scrivane"));
    // The page's own margins, which the dialog may change.
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    const QString pdf =
        QString::fromStdString(withExtension(CurrentFileName().toStdString(), ".pdf"));
    // A cancelled dialog returns here, before anything is printed.
    if (!services().printDialog(this, printer, pdf)) {
        return;
    }
    try {
        // The scope of busy ends with the try block, before any notice is shown.
        const BusyCursor busy;
        printText(printer, mo->textView(), toQFont(mo->fontSpec()), title);
    } catch (const PrintError& error) {
        // Only PrintError is caught here; its message is shown as it stands.
        ShowNotice(QString::fromStdString(error.what()));
    }
}

void TForm1::Annuler1Click() {
    // Each guarded handler does nothing when its rule disallows it, even when reached without the
    // menu.
    if (allows(MenuEntry::Annuler1)) {
        mo->undoEdit();
    }
}

void TForm1::Couper1Click() {
    if (allows(MenuEntry::Couper1)) {
        mo->cutSelection();
    }
}

void TForm1::Copier1Click() {
    if (allows(MenuEntry::Copier1)) {
        mo->copySelection();
    }
}

void TForm1::Coller1Click() {
    // Unlike the silent guards, a refused paste, like a refused clipboard clear, tells the user
    // through a notice.
    if (!allows(MenuEntry::Coller1)) {
        ShowNotice("Il n'y a pas de texte dans le Presse-papiers");
        return;
    }
    mo->pasteClipboard();
}

void TForm1::Supprimer1Click() {
    if (allows(MenuEntry::Supprimer1)) {
        mo->deleteSelection();
    }
}

void TForm1::Viderlepressepapier1Click() {
    if (!allows(MenuEntry::Viderlepressepapier1)) {
        ShowNotice("Il n'y a pas de texte dans le Presse-papiers");
        return;
    }
    services().clearClipboard();
}

void TForm1::Slectionnertout1Click() {
    if (allows(MenuEntry::Slectionnertout1)) {
        // The range from 0 to the text length selects everything; empty text gives an empty range.
        mo->select(0, mo->textLength());
    }
}

void TForm1::ChiffrerDchiffrerletexte1Click() {
    showTool(form2_);
}

// setToolWindows takes form2, form11, form10, form12 in that order, which is not the menu's: this
// entry shows form10_, and the next one shows form11_.
void TForm1::Calculssurlesdates1Click() {
    showTool(form10_);
}

void TForm1::CalculettePlus1Click() {
    showTool(form11_);
}

void TForm1::GnrateurdeMDP1Click() {
    showTool(form12_);
}

// The tool works on its own; its modal result means nothing here.
void TForm1::showTool(Form* tool) {
    // A null tool makes the entry do nothing, as setToolWindows allows.
    if (tool != nullptr) {
        tool->ShowModal();
    }
}

// close() takes the window's ordinary close path, where FormCloseQuery can refuse it through the
// document's save at close.
void TForm1::Quitter1Click() {
    close();
}
