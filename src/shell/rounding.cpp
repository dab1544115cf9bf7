#include "shell/rounding.h"

#include <cmath>

double roundHalfEven(double value)
{
    return std::nearbyint(value);  // the default rounding mode is to nearest, ties to even
}
