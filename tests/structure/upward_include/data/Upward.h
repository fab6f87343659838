#pragma once

// A data file reaching up into the application shell: the check must refuse it.
#include "app/gui/TfrmMain.h"
