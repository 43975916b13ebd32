/*
 * Hands the command line to textio's runner, which calls colmerge::run.
 */
#include "colmerge/body.hpp"
#include "textio/units.hpp"

int main(int argc, char** argv) { return textio::run_program(argc, argv, colmerge::run); }
