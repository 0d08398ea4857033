// Find and replace handlers of the main window.
#include "app/ui/tform1.h"
#include "editor/core/not_found_notice.h"
#include "editor/core/selection_match.h"
#include "editor/ui/find_dialog.h"
#include "editor/ui/find_in_text.h"
#include "editor/ui/replace_all_in_text.h"
#include "editor/ui/replace_dialog.h"
#include "platform/ui/text_codec.h"
#include "text/ui/text_area.h"

namespace {

// The notice shown when a search finds nothing, built from the text that was sought.
QString notFoundText(const std::string& findText) {
    return fieldText(NotFoundNotice(findText));
}

}  // namespace

// Each dialog's OnFind passes that dialog itself, so a search started from the replace dialog uses
// the replace dialog's text and options, not the find dialog's.
void TForm1::createSearchDialogs() {
    FindDialog1 = new FindDialog(this);
    ReplaceDialog1 = new ReplaceDialog(this);
    FindDialog1->OnFind = [this] { guard([this] { Find(FindDialog1); }); };
    ReplaceDialog1->OnFind = [this] { guard([this] { Find(ReplaceDialog1); }); };
    ReplaceDialog1->OnReplace = [this] { guard([this] { Replace(); }); };
}

void TForm1::Find() {
    Find(FindDialog1);
}

void TForm1::Find(SearchDialog* sender) {
    const std::string findText = sender->findText();
    if (!FindInText(*mo, findText, sender->options())) {
        ShowNotice(notFoundText(findText));
    }
}

void TForm1::Replace() {
    const std::string findText = ReplaceDialog1->findText();
    const std::string replaceText = ReplaceDialog1->replaceText();
    const SearchOptions options = ReplaceDialog1->options();
    // Replace all hands the whole job to ReplaceAllInText and shows no not-found notice here.
    if (ReplaceDialog1->replaceAllRequested()) {
        ReplaceAllInText(*mo, findText, replaceText, options);
        return;
    }
    // The selection is replaced only when it matches the find text, so the first press, before
    // anything is found, only finds; each later press replaces the current match and then moves to
    // the next one.
    if (SelectionIsFindText(mo->selectedText(), findText)) {
        mo->replaceSelection(replaceText);
    }
    if (!FindInText(*mo, findText, options)) {
        ShowNotice(notFoundText(findText));
    }
}

// Searches again with the find dialog's last text and options, whether or not the dialog is open.
void TForm1::FindNext1Click() {
    Find(FindDialog1);
}

void TForm1::Chercher1Click() {
    FindDialog1->setFindText(mo->selectedText());
    FindDialog1->execute();
}

void TForm1::ChercheretRemplacer1Click() {
    ReplaceDialog1->setFindText(mo->selectedText());
    ReplaceDialog1->execute();
}
