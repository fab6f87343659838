#pragma once

#include "app/BackupRestore.h"

// The busy window while a database file is copied, painted now and then as the copy
// goes on in the one user-interface thread.
CopyHooks WindowCopyHooks();
