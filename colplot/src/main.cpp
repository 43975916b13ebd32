// The colplot program entry.
#include "colplot/program.hpp"

int main(int argc, char** argv) { return colplot::run(argc, argv); }
