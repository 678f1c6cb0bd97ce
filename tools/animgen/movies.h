#pragma once

#include "animgen/scene.h"

#include <QString>

#include <vector>

namespace trophalia::animgen {

// One movie of the content tree: its path below the content folder and its scene.
struct ContentMovie
{
    QString path; // with slashes, e.g. "teams/Argentina.swf"
    Scene scene;
};

// Every animation of the sample content.
std::vector<ContentMovie> contentMovies();

} // namespace trophalia::animgen
