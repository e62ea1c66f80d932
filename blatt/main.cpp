/*
 * Passes the process's arguments to sheet_main and returns its exit status.
 */
#include "blatt/run.hpp"

int main(int argc, char** argv) {
  return spurpunkte::sheet::sheet_main(argc, argv);
}
