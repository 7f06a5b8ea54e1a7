#include "ui/gadgets/Gauge.h"
