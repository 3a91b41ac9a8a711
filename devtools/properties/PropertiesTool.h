#pragma once

#include <ostream>

/// The command line of varno-properties; returns the exit status. Reports go to `out`,
/// complaints to `err`.
int runPropertiesTool(int argc, char** argv, std::ostream& out, std::ostream& err);
