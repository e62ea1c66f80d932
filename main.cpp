/*
 * run_generator does the work; its result becomes the exit status.
 */
#include "console/generator_run.hpp"

int main() {
  return spurpunkte::run_generator();
}
