/*
 * Turns an errno value into German words by searching a constant table from the top, with a
 * numbered text for values that have no row. It keeps no state and does not read errno itself: the
 * caller passes the value in, so calls made while the message is built cannot change it.
 */
#include "blatt/system_error.hpp"

#include <cerrno>
#include <string_view>

namespace spurpunkte::sheet {
namespace {

struct ErrorWords {
  int error;
  // Views of string literals, which live as long as the program.
  std::string_view words;
};

// Opening, writing, syncing and renaming a file or writing a stream.
constexpr ErrorWords kErrorWords[] = {
    {EACCES, "keine Berechtigung"},
    {EPERM, "nicht erlaubt"},
    {EROFS, "das Dateisystem ist nur lesbar"},
    {ENOSPC, "kein Platz mehr auf dem Datentr\u00e4ger"},
    {EDQUOT, "das Speicherkontingent ist ersch\u00f6pft"},
    {EFBIG, "die Datei w\u00fcrde gr\u00f6\u00dfer als erlaubt"},
    {ENOENT, "Datei oder Ordner existiert nicht"},
    {ENOTDIR, "ein Teil des Pfads ist kein Ordner"},
    {EISDIR, "das ist ein Ordner"},
    {ENAMETOOLONG, "der Name ist zu lang"},
    {ELOOP, "zu viele symbolische Verkn\u00fcpfungen"},
    {EBADF, "die Ausgabe ist nicht ge\u00f6ffnet"},
    {EBUSY, "das Ger\u00e4t oder die Datei ist belegt"},
    {ETXTBSY, "die Datei wird gerade ausgef\u00fchrt"},
    {EPIPE, "der Empf\u00e4nger hat die Verbindung geschlossen"},
    {EIO, "Ein-/Ausgabefehler des Ger\u00e4ts"},
    {ENXIO, "das Ger\u00e4t ist nicht bereit"},
    {ENODEV, "das Ger\u00e4t nimmt keine Daten an"},
    {EINTR, "durch ein Signal unterbrochen"},
    {EINVAL, "das Ziel nimmt so keine Daten an"},
    {EMFILE, "zu viele offene Dateien"},
    {ENFILE, "zu viele offene Dateien im System"},
    {EEXIST, "die Datei existiert schon"},
    {EXDEV, "Quelle und Ziel liegen auf verschiedenen Dateisystemen"},
    {ENOMEM, "nicht genug Arbeitsspeicher"},
};

}  // namespace

std::string system_error_words(int error) {
  // No value is listed twice, so the order of the rows does not matter.
  for (const ErrorWords& e : kErrorWords) {
    if (e.error == error) return std::string(e.words);
  }
  // EAGAIN has no row: on Linux, where it is 11, the result is "Systemfehler Nr. 11".
  return "Systemfehler Nr. " + std::to_string(error);
}

}  // namespace spurpunkte::sheet
