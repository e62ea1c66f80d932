// The hidden temporary files that sheets are written to before they are
// renamed over their targets, removed when SIGINT, SIGTERM or SIGHUP
// interrupts the program: an interrupted run leaves the old files as they
// were and no hidden copy of a sheet (a key!) beside them. The program then
// dies of the signal, with the default action, so that the shell's status
// says which signal it was.
//
// For a program of one thread: the handlers read a fixed table of names that
// is only changed while the three signals are held back.
#pragma once

#include <string>

namespace spurpunkte::sheet {

// Installs the handlers. A signal the program was started with ignored (by
// nohup, or for a job in the background) stays ignored.
void remove_temporary_files_on_signals();

// mkstemp(3) on `name`, a template ending in "XXXXXX", and the name taken
// into the table before a signal can come between: the open descriptor, or
// -1 with errno set (EMFILE when the table is full).
int create_temporary_file(std::string& name);

// Unlinks a file from the table and forgets it.
void remove_temporary_file(const std::string& name);

// Forgets a file of the table that is no longer temporary: it was renamed.
void forget_temporary_file(const std::string& name);

// Hold the three signals back and let them act again, so that a group of
// renames is done whole: a signal that came meanwhile acts after it. Pairs
// may nest; the outermost one counts.
void hold_signals();
void release_signals();

}  // namespace spurpunkte::sheet
