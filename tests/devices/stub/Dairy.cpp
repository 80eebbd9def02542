// A stand-in for the outside reading library: ReadDataCom1 gives the number in DAIRY_RESULT.
#include <cstdlib>

extern "C" int ReadDataCom1()
{
    const char* v = std::getenv("DAIRY_RESULT");
    return v ? std::atoi(v) : 0;
}
