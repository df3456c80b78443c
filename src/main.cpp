#include <cstdio>

// The application shell comes with the start-up work; until then the program
// says so instead of pretending to run.
int main()
{
    std::fputs("cacheledger: the application window is not built yet.\n", stderr);
    return 1;
}
