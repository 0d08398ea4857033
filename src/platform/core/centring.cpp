/*
 * Centres a window along one axis; the halving truncates toward zero.
 */
#include "platform/core/centring.h"

int centredStart(int areaStart, int areaExtent, int windowExtent) {
    return areaStart + (areaExtent - windowExtent) / 2;
}
