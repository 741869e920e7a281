// A fitting's refusal as the user reads it: the quantity and why, with the
// interface's decimal separator ("R/D under 0,5").
#pragma once

#include <QString>

#include "calc/fittings.h"

class RunHost;

QString FittingRefusalText(const RunHost& host, const calc::FittingRefusal& refusal);
