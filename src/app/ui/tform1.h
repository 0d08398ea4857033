#pragma once
// The main window: the text area `mo` filling it, its right-click menu, the
// function keys, and the tool windows it opens; the file the text belongs
// to is its DocumentFile's (app/ui/document_file.h).
//
// Files: tform1.cpp (creation, placement, help, stay on top),
// tform1_menu.cpp (the menu and its handlers), tform1_keys.cpp (the keys),
// tform1_files.cpp (the file commands and the start), tform1_session.cpp
// (the close asked for from outside), tform1_search.cpp (find and replace),
// tform1_transforms.cpp (case and ROT13), tform1_settings.cpp (the stored
// properties), tform1_accessible.cpp (what screen readers are told).
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/core/key_table.h"
#include "app/core/menu_entries.h"
#include "platform/core/font_spec.h"
#include "platform/ui/form.h"
#include "settings/ui/form_storage.h"

class QAction;
class QTimer;
class DocumentFile;
class QKeyEvent;
class QWheelEvent;
class QCheckBox;
class QLabel;
class QMenu;
class TextArea;
class FindDialog;
class ReplaceDialog;
class SearchDialog;
class Spelling;

// The font dialog's remembered font.
struct FontDialogComponent {
    FontSpec Font;
};

// The open dialog's proposed file: the last file, kept in the settings.
struct OpenDialogComponent {
    QString FileName;
};

// The save dialog proposes the name chosen at its previous use in the run.
struct SaveDialogComponent {
    QString FileName;
};

class TForm1 : public Form {
    Q_OBJECT
  public:
    explicit TForm1(Services& services, QWidget* parent = nullptr);
    ~TForm1() override;

    // The tool windows the menu shows; a null one makes its entry do nothing.
    void setToolWindows(Form* form2, Form* form11, Form* form10, Form* form12);
    // The arguments after the program's path, as the program was started.
    void setCommandLineArguments(const QStringList& arguments);

    // The normal close, asked for by a signal: the save at close, the
    // settings. False when the close was refused (the user kept the window).
    bool closeForSignal();
    // The session manager's request to save: modified text and the settings,
    // now.
    void commitSession();

    // Controls and components.
    TextArea* mo = nullptr;
    QLabel* CoulFont = nullptr;
    QLabel* CoulFd = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Annuler1 = nullptr;
    QAction* Couper1 = nullptr;
    QAction* Copier1 = nullptr;
    QAction* Coller1 = nullptr;
    QAction* Supprimer1 = nullptr;
    QAction* Viderlepressepapier1 = nullptr;
    QAction* Slectionnertout1 = nullptr;
    QAction* Chercher1 = nullptr;
    QAction* ChercheretRemplacer1 = nullptr;
    QAction* MinusculesenMajuscules1 = nullptr;
    QAction* Majusculesenminuscules1 = nullptr;
    QAction* Vrificationorthographique1 = nullptr;
    QAction* Ouvrirlefichier1 = nullptr;
    QAction* Sauvegardersous1 = nullptr;
    QAction* Sauvegarderletexte1 = nullptr;
    QAction* Imprimer1 = nullptr;
    QAction* ChiffrerDchiffrerletexte1 = nullptr;
    QAction* Calculssurlesdates1 = nullptr;
    QAction* CalculettePlus1 = nullptr;
    QAction* GnrateurdeMDP1 = nullptr;
    QAction* Quitter1 = nullptr;
    FindDialog* FindDialog1 = nullptr;
    ReplaceDialog* ReplaceDialog1 = nullptr;
    FontDialogComponent FontDialog1;
    OpenDialogComponent OpenDialog1;
    SaveDialogComponent SaveDialog1;
    // Spell checking of `mo`: its underline and its menu entries.
    Spelling* spelling = nullptr;
    // Restores the stored properties at every show, before FormShow, and
    // saves them at every granted close, after FormCloseQuery.
    settings::TFormStorage FormStorage1;

    // The file the text belongs to; never empty once the window has been shown.
    const QString& CurrentFileName() const;
    // Positions in the 16-colour cycles, 0 before the first use.
    int FontColorIndex = 0;
    int BackColorIndex = 0;

    // A modal box with the text, OK only, at the window's left + 40, top + 40.
    void ShowNotice(const QString& text);
    void OpenHelpGuide();
    void OpenExeHelp();
    void NextFontColor();
    void NextBackColor();

    // Whole text of `mo` from and to a file; throw FileError on failure.
    void LoadTextFile(const QString& path);
    void SaveTextFile(const QString& path);

    void CheckBox1Click();
    void PopupMenu1Popup();

    // Menu handlers, in menu order.
    void Annuler1Click();
    void Couper1Click();
    void Copier1Click();
    void Coller1Click();
    void Supprimer1Click();
    void Viderlepressepapier1Click();
    void Slectionnertout1Click();
    void Chercher1Click();
    void ChercheretRemplacer1Click();
    void MinusculesenMajuscules1Click();
    void Majusculesenminuscules1Click();
    void Vrificationorthographique1Click();
    void Ouvrirlefichier1Click();
    void Sauvegardersous1Click();
    void Sauvegarderletexte1Click();
    void Imprimer1Click();
    void ChiffrerDchiffrerletexte1Click();
    void Calculssurlesdates1Click();
    void CalculettePlus1Click();
    void GnrateurdeMDP1Click();
    void Quitter1Click();

    // Find and replace, and the whole-text transform of Shift+F12.
    void Find();
    // The find-next request of either dialog, with its text and options.
    void Find(SearchDialog* sender);
    void Replace();
    void FindNext1Click();
    void Rot13Whole();

  protected:
    void FormCreate() override;
    void FormShow() override;
    void FormCloseQuery(bool& canClose) override;
    void FormHide() override;
    void FormDestroy() override;
    void FormResize();
    // Key handlers: the window's sees every key first (key preview), then
    // the text area's; neither swallows the key.
    void FormKeyDown(QKeyEvent* event) override;
    void moKeyDown(QKeyEvent* event);
    // The wheel over the text: true when the key table gave its notches a
    // command, which then ran instead of a scroll.
    bool moWheel(const QWheelEvent* event);

    // Gives `mo` a font; false when the text area cannot take it. A seam for
    // tests of the failure path.
    virtual bool applyFont(const FontSpec& font);

    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createControls();
    void createMenu();
    void showKey(QAction* action, MenuEntry entry);
    // The menu at a point of the text area, with the spelling entries of
    // the word there.
    void popupMenuAt(QPoint viewportPoint);
    // The menu the keyboard asks for (Shift+F10, the Menu key): at the caret.
    void openMenuAtCaret();
    // The modeless find and replace dialogs; called once by FormCreate.
    void createSearchDialogs();
    // Points FormStorage1 at the settings file with the stored properties;
    // called once by FormCreate.
    void installFormStorage();

    void runKeyCommand(KeyCommand command);
    void insertDate();
    void toggleStyle(bool FontSpec::*flag);
    void stepFontSize(int step);
    void chooseFont();
    void nextColor(int& index, QLabel* caption, void (TForm1::*apply)(TColor), TColor otherSide);
    void setFontColor(TColor color);
    void setBackColor(TColor color);
    void openHelpFile(const QString& path);
    void showTool(Form* tool);

    // The outer rectangle as designed, centred on the screen; once more when
    // the first show has framed the window, unless the settings placed it.
    void placeAsDesigned();
    void placeAgainWhenFramed();
    void placeOnFirstExposure(const QEvent* event);
    bool isPlacedAsDesigned() const;

    void readCycleIndexes();
    // The document's current file became `path`: the open dialog proposes it
    // (the stored last file) and, when `nameInCaption`, the caption names it.
    void fileAdopted(const QString& path, bool nameInCaption);
    // The enabling rules of the menu, for the menu and for the handlers that
    // repeat their guard.
    EditorState editorState() const;
    bool allows(MenuEntry entry) const;
    QAction* menuAction(MenuEntry entry) const;

    std::unique_ptr<DocumentFile> document_;
    QRect designed_;  // the outer corner and the client size placeAsDesigned gave
    bool awaitingFrame_ = false;
    int wheelAngle_ = 0;  // the wheel turned with a command's keys, less than a notch
    QStringList commandLineArguments_;
    Form* form2_ = nullptr;
    Form* form11_ = nullptr;
    Form* form10_ = nullptr;
    Form* form12_ = nullptr;
};
