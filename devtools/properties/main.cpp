/*
 * Runs runPropertiesTool on the standard streams; its status becomes the exit code.
 */
#include <iostream>

#include "PropertiesTool.h"

int main(int argc, char** argv) {
    return runPropertiesTool(argc, argv, std::cout, std::cerr);
}
