/*
 * Runs RunKronvel on the arguments after the program name and returns its status.
 */
#include "KronvelMain.h"

#include <iostream>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return RunKronvel(std::vector<std::string>(argv + 1, argv + argc), std::cin, stdout, stderr);
}
