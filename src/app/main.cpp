// The client's entry point. Until the display engine exists it only says what it did.
#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("qzclient: runtime foundation only; nothing to show yet (%d argument(s))\n", argc - 1);
    return 0;
}
