/*
 * Maps errno values to French texts through a fixed table and falls back to strerror for any value
 * the table lacks.
 */
#include "platform/core/system_reason.h"

#include <cerrno>
#include <cstring>
#include <iterator>

namespace {

// One errno value paired with its French text.
struct Reason {
    int error;
    const char* text;
};

// The failures a user can meet with a text file, and can act on.
constexpr Reason kReasons[] = {
    {EACCES, "permission refusée"},
    {EPERM, "opération non permise"},
    {ENOENT, "fichier ou dossier introuvable"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier"},
    {ENOSPC, "plus de place sur le disque"},
    {EDQUOT, "quota de disque dépassé"},
    {EROFS, "système de fichiers en lecture seule"},
    {EFBIG, "fichier trop volumineux"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {ELOOP, "trop de liens symboliques"},
    {EIO, "erreur d'entrée/sortie"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts dans le système"},
    {ETXTBSY, "fichier occupé"},
    {EBUSY, "périphérique ou ressource occupé"},
    {EEXIST, "le fichier existe déjà"},
    {ENOMEM, "mémoire insuffisante"},
    {EINVAL, "argument invalide"},
    {EXDEV, "lien entre systèmes de fichiers différents"},
    {ENXIO, "périphérique absent"},
    {ESTALE, "fichier réseau périmé"},
};

}  // namespace

std::string systemReason(int error) {
    // The search is linear over the table and returns the first match.
    for (const Reason& reason : kReasons) {
        if (reason.error == error) {
            return reason.text;
        }
    }
    // strerror's text follows the process locale, so an unlisted error may come out in another
    // language.
    return std::strerror(error);
}
