#include "support/zip_maker.h"

#include <zip.h>

namespace nvk::test {

bool MakeZip(const std::string& file,
             const std::vector<std::pair<std::string, std::string>>& members) {
  int err = 0;
  zip_t* za = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) return false;
  for (const auto& [name, content] : members) {
    zip_source_t* src = zip_source_buffer(za, content.data(), content.size(), 0);
    if (!src || zip_file_add(za, name.c_str(), src, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(src);
      zip_discard(za);
      return false;
    }
  }
  // The buffers must live until the archive is written, which zip_close does.
  return zip_close(za) == 0;
}

}  // namespace nvk::test
