// The recovery journal of the text: kept while the text has unsaved
// changes, offered back at the next start after a run that ended without
// closing.
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>

#include "app/core/recovery_journal.h"
#include "app/ui/tform1.h"
#include "platform/core/file_error.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/services.h"
#include "text/ui/text_area.h"

namespace {

// Edits reach the disk at most this long after they are made; the timer
// runs from the first edit not yet written, not from the last.
constexpr int kJournalDelayMs = 500;

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString fromLocal(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString recoveryQuestion(const OrphanJournal& journal) {
    const QString name = QFileInfo(fromLocal(journal.document)).fileName();
    const QString when =
        QDateTime::fromSecsSinceEpoch(journal.lastWrite).toString("dd/MM/yyyy HH:mm");
    return QString::fromUtf8("Scrivane s'est arrêté sans sauvegarder « ") + name +
           QString::fromUtf8(" » (modifications du ") + when +
           QString::fromUtf8("). Récupérer le texte ?");
}

}  // namespace

void TForm1::startJournal() {
    journal_ = std::make_unique<RecoveryJournal>(localPath(services().stateFolder()),
                                                 [this] { return mo->textView(); });
    journalTimer_ = new QTimer(this);
    journalTimer_->setSingleShot(true);
    journalTimer_->setInterval(kJournalDelayMs);
    connect(journalTimer_, &QTimer::timeout, this, [this] { flushJournal(); });
    journal_->setPendingCallback([this] { journalTimer_->start(); });
    mo->setEditObserver(journal_.get());
}

void TForm1::stopJournal() {
    if (journal_) {
        mo->setEditObserver(nullptr);
        journal_.reset();
    }
}

// A journal that cannot be written is said once; the text itself is not
// affected, and the next edit tries again.
void TForm1::flushJournal() {
    try {
        journal_->flush();
    } catch (const FileError& error) {
        if (!journalFailureShown_) {
            journalFailureShown_ = true;
            ShowNotice(QString::fromUtf8(error.what()));
        }
    }
}

void TForm1::rebaseJournal() {
    journalTimer_->stop();
    journal_->rebase(mo->textView(), localPath(currentFileName_));
}

void TForm1::dropJournal() {
    journalTimer_->stop();
    journal_->discard();
}

// One journal a start: the current file's, else the newest. "Non" discards
// it; "Oui" makes its text the current, modified one, written to a journal
// of this run before the old one goes.
void TForm1::offerRecovery() {
    const std::vector<OrphanJournal> orphans =
        findOrphanJournals(localPath(services().stateFolder()));
    if (orphans.empty()) {
        return;
    }
    const std::string current = localPath(currentFileName_);
    auto chosen = std::find_if(orphans.begin(), orphans.end(),
                               [&](const OrphanJournal& j) { return j.document == current; });
    if (chosen == orphans.end()) {
        chosen = orphans.begin();
    }
    const bool recover = services().askYesNo(this, recoveryQuestion(*chosen), noticeCorner(*this));
    if (closingForSignal_) {
        return;  // the question was dismissed, not answered: asked again next time
    }
    if (!recover) {
        QFile::remove(fromLocal(chosen->path));
        return;
    }
    const std::optional<std::string> recovered = recoverJournal(chosen->path);
    const QString name = QFileInfo(fromLocal(chosen->document)).fileName();
    if (!recovered) {
        ShowNotice(
            QString::fromUtf8("Le texte de « ") + name +
            QString::fromUtf8(" » ne peut pas être récupéré : son fichier a changé depuis."));
        QFile::remove(fromLocal(chosen->path));
        return;
    }
    adoptFile(fromLocal(chosen->document), true);
    currentFileUnread_ = false;
    mo->loadText(*recovered);
    mo->setModified(true);
    journal_->keepWholeText();
    flushJournal();
    if (!journal_->path().empty()) {
        QFile::remove(fromLocal(chosen->path));
    }
}
