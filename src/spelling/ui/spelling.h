#pragma once
// Spell checking of the text area: the dictionary loaded when the user first
// turns it on, the red wavy underline of the rows painted, and the entries
// the right-click menu gains on a misspelled word.
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "spelling/core/dictionary.h"
#include "spelling/core/spell_checker.h"

class QAction;
class QMenu;
class QPainter;
class TextArea;
struct PaintedRow;

class Spelling : public QObject {
    Q_OBJECT
  public:
    // Where the dictionary comes from: whether one is installed (asked each
    // time the menu opens, so it is cheap), and opening it (throws
    // std::runtime_error when it fails).
    struct DictionarySource {
        std::function<bool()> installed;
        std::function<std::unique_ptr<spelling::Dictionary>()> open;
    };
    // The system's French Hunspell dictionary.
    static DictionarySource systemDictionary();
    // The personal list in the user's configuration folder.
    static QString defaultPersonalListPath();

    // notify shows a notice to the user.
    Spelling(TextArea& area, std::function<void(const QString&)> notify, QObject* parent);
    ~Spelling() override;

    void setDictionarySource(DictionarySource source);
    void setPersonalListPath(const QString& path);

    // Whether the entry can be turned on; when not, the reason for its tooltip.
    bool isAvailable() const;
    QString unavailableReason() const;

    // Turns the underline on or off; turning it on loads the dictionary the
    // first time. False when the dictionary could not be loaded: the user
    // has been told, and it stays off.
    bool setActive(bool on);
    bool isActive() const { return active_; }

    // The menu gains, at its top, the entries for the misspelled word at
    // position (none when the word there is spelled right); the entries of
    // the previous opening are removed first.
    void prepareMenu(QMenu& menu, std::size_t position);
    // The same for a right-click at a point of the text area's viewport:
    // only on the word itself, not in the blank beside it or past the end
    // of its row.
    void prepareMenuAt(QMenu& menu, QPoint viewportPoint);

  private:
    bool load();
    void loadPersonalWords();
    void decorate(QPainter& painter, const PaintedRow& row);
    void clearMenuEntries();
    void replaceWord(text::ByteRange range, const std::string& word, const std::string& by);
    void addToPersonalList(const std::string& word);
    void ignoreWord(const std::string& word);
    void repaint();

    TextArea& area_;
    std::function<void(const QString&)> notify_;
    DictionarySource source_;
    QString personalListPath_;
    std::unique_ptr<spelling::SpellChecker> checker_;
    bool failed_ = false;
    bool personalListUsable_ = true;
    bool active_ = false;
    std::vector<QAction*> menuEntries_;
};
