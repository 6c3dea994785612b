// The windows that nvk_shots renders: each family of windows registers its pictures.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace nvk::shots {

// Where a picture's fixtures live: a fresh folder for trees and lists, and the data folder.
struct ShotContext {
  QString Root;  // an empty folder of the picture's own
};

// Makes the window to picture, filled with realistic content and not yet shown. The tool
// shows it, lets it lay out, grabs it and deletes it.
using ShotMaker = std::function<QWidget*(const ShotContext&)>;

struct Shot {
  std::string Name;  // file name without ".png"
  ShotMaker Make;
};

std::vector<Shot>& Registry();

// Registers a picture at start-up: static const Registrar r("main_window", [](auto& c) {...});
struct Registrar {
  Registrar(std::string name, ShotMaker make) {
    Registry().push_back({std::move(name), std::move(make)});
  }
};

}  // namespace nvk::shots
