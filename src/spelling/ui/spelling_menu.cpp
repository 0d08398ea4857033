// The entries the right-click menu gains on a misspelled word: the
// suggestions, "Ajouter au dictionnaire" and "Ignorer", above the rest.
#include <QAction>
#include <QDir>
#include <QMenu>
#include <optional>

#include "platform/ui/text_codec.h"
#include "spelling/core/personal_list.h"
#include "spelling/ui/spelling.h"
#include "text/ui/text_area.h"

// Separators are in menuEntries_ too, so every entry added by the last prepareMenu goes, while the
// menu's own actions stay.
void Spelling::clearMenuEntries() {
    // A deleted action leaves every menu it was in.
    for (QAction* action : menuEntries_) {
        delete action;
    }
    menuEntries_.clear();
}

void Spelling::prepareMenu(QMenu& menu, std::size_t position) {
    clearMenuEntries();
    // The previous entries are still removed when nothing is added.
    if (!active_ || checker_ == nullptr) {
        return;
    }
    const std::optional<text::ByteRange> range = checker_->misspelledAt(area_.document(), position);
    if (!range) {
        return;
    }
    const std::string word = area_.document().copy(range->start, range->end - range->start);
    // Each entry is inserted before the menu's original first action, so they keep the order added
    // and all come above it; on an empty menu nullptr appends them.
    QAction* first = menu.actions().isEmpty() ? nullptr : menu.actions().front();
    const auto add = [&](const QString& caption, std::function<void()> run) {
        auto* action = new QAction(caption, &menu);
        menu.insertAction(first, action);
        menuEntries_.push_back(action);
        // A null run makes a disabled line, used for the "no suggestion" notice.
        if (run) {
            connect(action, &QAction::triggered, this, std::move(run));
        } else {
            action->setEnabled(false);
        }
        return action;
    };
    const std::vector<std::string> suggestions = checker_->suggestions(word);
    for (const std::string& suggestion : suggestions) {
        add(fieldText(suggestion),
            [this, range = *range, word, suggestion] { replaceWord(range, word, suggestion); });
    }
    if (suggestions.empty()) {
        add(QStringLiteral("(aucune suggestion)"), nullptr);
    }
    menuEntries_.push_back(menu.insertSeparator(first));
    add(QStringLiteral("Ajouter au dictionnaire"), [this, word] { addToPersonalList(word); });
    add(QStringLiteral("Ignorer"), [this, word] { ignoreWord(word); });
    menuEntries_.push_back(menu.insertSeparator(first));
}

void Spelling::prepareMenuAt(QMenu& menu, QPoint viewportPoint) {
    // positionAtPoint gives the nearest position, so a click in the blank before a word or past
    // the end of its row lands on the word's start or end.
    const std::size_t position = area_.positionAtPoint(viewportPoint);
    const std::optional<text::ByteRange> range =
        active_ && checker_ != nullptr ? checker_->misspelledAt(area_.document(), position)
                                       : std::nullopt;
    const bool beside =
        range &&
        ((position == range->end && viewportPoint.x() > area_.rectOfPosition(range->end).left()) ||
         (position == range->start &&
          viewportPoint.x() < area_.rectOfPosition(range->start).left()));
    // A click whose x lies outside the word's edge passes SIZE_MAX, past the end of any document,
    // instead of the word's position.
    prepareMenu(menu, beside ? SIZE_MAX : position);
}

// Through the text area's own editing, as one undoable step; not when the
// text has changed under the open menu.
void Spelling::replaceWord(text::ByteRange range, const std::string& word, const std::string& by) {
    // A shortened text or a different word at the range does nothing, without a notice.
    if (range.end > area_.document().size() ||
        area_.document().copy(range.start, range.end - range.start) != word) {
        return;
    }
    // select takes int, so the offsets are narrowed here.
    area_.select(static_cast<int>(range.start), static_cast<int>(range.end - range.start));
    area_.replaceSelection(by);
}

// A list that could not be read is not written to either: the word then
// holds for this run only.
void Spelling::addToPersonalList(const std::string& word) {
    // The word is accepted and repainted before writing, so it holds for the run even when the
    // list cannot be written.
    checker_->accept(word);
    repaint();
    if (!personalListUsable_) {
        notify_(QStringLiteral("La liste de mots personnelle %1 est illisible : le mot n'est "
                               "ajouté que jusqu'à la fermeture.")
                    .arg(QDir::toNativeSeparators(personalListPath_)));
        return;
    }
    if (!spelling::appendPersonalWord(personalListPath_.toStdString(), word)) {
        notify_(QStringLiteral("Impossible d'ajouter le mot à %1")
                    .arg(QDir::toNativeSeparators(personalListPath_)));
    }
}

void Spelling::ignoreWord(const std::string& word) {
    // Nothing is written: the word is ignored for this run only.
    checker_->ignore(word);
    repaint();
}
