// A synchronisation run over a tree mapped as drive C:, and a readable form of its rows.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "searches/sync_function.h"
#include "services/messages.h"
#include "services/options_record.h"
#include "support/scripted_ui.h"
#include "support/temp_tree.h"

namespace nvk::test {

class SyncFixture {
 public:
  // Every file of C:\ (with sub-folders) takes part.
  void RunSync(const std::string& pattern = "*") {
    ResetOptions();
    ResetMsgSet();
    drives = std::make_unique<DriveEnv>("C=" + tree.path("c"), tree.folder("data"));
    func.EasyMode = 1;
    func.Params.Easy = TEasyBlock{};
    func.Params.Easy.Pattern = pattern;
    func.Params.Easy.Drives.Slot[2] = 'C';
    func.ShowList = [this](TFunc&) { ++shown; };
    func.Execute();
  }

  // "<group>|<M or blank>|<state>|<folder><name>" per row; "-" for a separator.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (std::int32_t i = 0; i < func.RecordCount(); ++i) {
      TSyncRec rec;
      func.ReadRow(i, rec);
      if (rec.Kind == 1) {
        rows.push_back("-");
        continue;
      }
      rows.push_back(std::to_string(rec.Group) + "|" + (rec.Master ? "M" : " ") + "|" +
                     std::to_string(rec.Kind) + "|" + rec.Folder.str() + rec.Name.str());
    }
    return rows;
  }

  TempTree tree;
  std::unique_ptr<DriveEnv> drives;
  ScriptedUi ui;
  TAbgleich func;
  int shown = 0;
};

}  // namespace nvk::test
