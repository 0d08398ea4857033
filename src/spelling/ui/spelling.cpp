/*
 * Connects a text area to a SpellChecker that is built only on first use. setActive(true) calls
 * load, which opens the dictionary through source_, rejects one that does not know a common word,
 * builds the checker and then feeds it the personal list. A failed load sets failed_, which stays
 * set until setDictionarySource replaces the source. While active, the row decoration underlines
 * each misspelled word, clipped to the row being painted.
 */
#include "spelling/ui/spelling.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <stdexcept>

#include "platform/ui/busy_cursor.h"
#include "spelling/core/dictionary_files.h"
#include "spelling/core/hunspell_dictionary.h"
#include "spelling/core/personal_list.h"
#include "spelling/ui/wavy_underline.h"
#include "text/ui/text_area.h"

namespace {

const QString kNoDictionary =
    QStringLiteral("Aucun dictionnaire français n'est installé (paquet hunspell-fr).");
const QString kLoadFailed = QStringLiteral("Le dictionnaire français n'a pas pu être chargé.");

// A French dictionary that does not know this word did not load: Hunspell
// takes a malformed file for an empty one.
constexpr const char* kKnownWord = "de";

}  // namespace

// Both lambdas search the folders anew; open throws when the dictionary is gone since installed()
// answered, and load catches that.
Spelling::DictionarySource Spelling::systemDictionary() {
    return {
        [] {
            return spelling::findFrenchDictionary(spelling::systemDictionaryFolders()).has_value();
        },
        []() -> std::unique_ptr<spelling::Dictionary> {
            const auto files = spelling::findFrenchDictionary(spelling::systemDictionaryFolders());
            if (!files) {
                throw std::runtime_error("no French dictionary");
            }
            return spelling::openHunspellDictionary(files->aff, files->dic);
        }};
}

QString Spelling::defaultPersonalListPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("dictionnaire-personnel.txt"));
}

Spelling::Spelling(TextArea& area, std::function<void(const QString&)> notify, QObject* parent)
    : QObject(parent),
      area_(area),
      notify_(std::move(notify)),
      source_(systemDictionary()),
      personalListPath_(defaultPersonalListPath()) {}

Spelling::~Spelling() = default;

// Drops the loaded checker and any failure, so the next load opens the new source; until then
// decorate draws nothing.
void Spelling::setDictionarySource(DictionarySource source) {
    source_ = std::move(source);
    checker_.reset();
    failed_ = false;
}

void Spelling::setPersonalListPath(const QString& path) {
    personalListPath_ = path;
}

// A failed load keeps this false whatever the source says; a checker already built counts even if
// the files have since gone.
bool Spelling::isAvailable() const {
    return !failed_ && (checker_ != nullptr || source_.installed());
}

QString Spelling::unavailableReason() const {
    if (isAvailable()) {
        return {};
    }
    return failed_ ? kLoadFailed : kNoDictionary;
}

// Turning off always returns true; turning on returns false and leaves the area undecorated when
// load fails. The decoration is set only on a change of state, so repeated calls leave it alone.
bool Spelling::setActive(bool on) {
    const bool loaded = !on || load();
    const bool active = on && loaded;
    if (active != active_) {
        active_ = active;
        area_.setRowDecoration(
            active ? RowDecoration([this](QPainter& p, const PaintedRow& row) { decorate(p, row); })
                   : RowDecoration());
    }
    return loaded;
}

bool Spelling::load() {
    if (checker_ != nullptr) {
        return true;
    }
    // failed_ stops retries, so the user is told of a failure only once.
    if (failed_ || !source_.installed()) {
        return false;
    }
    try {
        const BusyCursor busy;
        std::unique_ptr<spelling::Dictionary> dictionary = source_.open();
        // A null dictionary is treated the same as one that knows no words.
        if (dictionary == nullptr || !dictionary->isCorrect(kKnownWord)) {
            throw std::runtime_error("dictionary without words");
        }
        checker_ = std::make_unique<spelling::SpellChecker>(std::move(dictionary));
    } catch (const std::exception&) {
        failed_ = true;
        notify_(kLoadFailed);
        return false;
    }
    // Only after checker_ exists, since each personal word goes through checker_->accept.
    loadPersonalWords();
    return true;
}

// An unusable list is left on disk as it is; the user is told once.
void Spelling::loadPersonalWords() {
    const spelling::PersonalWords list =
        spelling::readPersonalWords(personalListPath_.toStdString());
    // Kept so that addToPersonalList never writes to a list it could not read.
    personalListUsable_ = list.usable;
    if (!list.usable) {
        notify_(QStringLiteral("La liste de mots personnelle %1 est illisible ; elle est ignorée.")
                    .arg(QDir::toNativeSeparators(personalListPath_)));
        return;
    }
    for (const std::string& word : list.words) {
        checker_->accept(word);
    }
}

void Spelling::decorate(QPainter& painter, const PaintedRow& row) {
    if (checker_ == nullptr) {
        return;
    }
    for (const text::ByteRange& word :
         checker_->misspelledAround(area_.document(), row.start, row.end)) {
        const std::size_t from = std::max(word.start, row.start);
        const std::size_t to = std::min(word.end, row.end);
        if (from < to) {
            // The wave's crests and troughs sit one pixel either side of baseline + 2, so between
            // baseline + 1 and baseline + 3.
            drawWavyUnderline(painter, row.xOf(from), row.xOf(to), row.baseline + 2);
        }
    }
}

void Spelling::repaint() {
    // Called after a word is accepted or ignored so every visible row is painted again with the
    // new verdicts.
    area_.viewport()->update();
}
