#ifndef BRANTORA_TESTS_DIALOG_SCENEFIXTURE_H
#define BRANTORA_TESTS_DIALOG_SCENEFIXTURE_H

#include "dialog/Scene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

// A scene file around the given body: the root and its Version element.
inline std::string sceneXml(const std::string& body)
{
	return "<?xml version=\"1.0\"?>\n<DialogScene>\n<Version value=\"7\"/>\n" + body + "\n</DialogScene>\n";
}

// What one load did: its result and the lines it printed.
struct LoadOutcome {
	bool ok;
	std::string output;
};

// Writes the text to a file of the folder and loads it into the scene.
inline LoadOutcome loadSceneText(
	Dialog::Scene& scene, const TempDir& dir, const std::string& text, const std::string& name = "scene.dlg")
{
	const std::string path = dir.write(name, text);
	testing::internal::CaptureStdout();
	const bool ok = scene.load(path);
	return {ok, testing::internal::GetCapturedStdout()};
}

// Writes a solid-colour 32-bit BMP picture and returns its path.
inline std::string writePicture(const TempDir& dir, const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
	SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xff0000, 0xff00, 0xff, 0);
	SDL_FillRect(picture, nullptr, SDL_MapRGB(picture->format, r, g, b));
	const std::string path = dir.file(name);
	SDL_SaveBMP(picture, path.c_str());
	SDL_FreeSurface(picture);
	return path;
}

#endif
