#pragma once

#include <string>

#include "ZORDocument.h"
#include "ZORStepFile.h"

// A new product document with the file's assemblies, instances and parts; a file that holds no
// single assembly gets a root named after it. The names of siblings are made unique. A file that
// could be read only in part says so through `ReportProblem`. Throws as `ReadStepFile` does.
ZORDocument_var ImportStepFile(const std::string& path, const ZORStepOptions& options = {});
// The same for a file that was read, as if from `path`.
ZORDocument_var ImportStepModel(ZORStepFile file, const std::string& path);
