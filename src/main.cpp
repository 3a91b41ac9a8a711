#include <cstdio>
#include <exception>

int main() {
    try {
        std::fputs("varno: the client is not assembled yet\n", stderr);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varno: %s\n", error.what());
        return 1;
    }
}
