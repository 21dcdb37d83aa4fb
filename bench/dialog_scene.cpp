// A dialog scene redraws its text box, its text and its characters every
// frame, converting the texts again each time. Compared with drawing the bare
// text box, the part that does not depend on the scene's contents.
#include "dialog/Scene.h"
#include "dialog/SceneLayout.h"
#include "media/draw/Quillo.h"
#include "media/core/Video.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const sceneText =
	"<DialogScene><Version value='bench'/>"
	"<Character name='Varo'/><Character name='Pell'/>"
	"<Sequence id='1'><Enter who='Varo' where='left'/><Enter who='Pell' where='right'/>"
	"<Statement who='Varo,Pell' what='Welcome aboard, @player@. The Lantern Wing keeps the lanes of Brantora open, "
	"and from today @he@ flies with us.'/></Sequence>"
	"<Sequence id='2'><Prompt><Choice what='Ready to fly, @player@.' goto='quit'/><Choice what='One' goto='quit'/>"
	"<Choice what='Two' goto='quit'/><Choice what='Three' goto='quit'/></Prompt></Sequence>"
	"</DialogScene>";

// A scene playing on the dummy screen, at the statement (first = "1") or the prompt.
struct BenchScene {
	explicit BenchScene(const char* first)
	{
		setenv("SDL_VIDEODRIVER", "dummy", 0);
		initSDL(800, 480, 0);
		const std::string path = "/tmp/brantora_bench_scene.dlg";
		if (FILE* file = std::fopen(path.c_str(), "w")) {
			std::fputs(sceneText, file);
			std::fclose(file);
		}
		scene.setVariable("player", "Ann");
		scene.setVariable("he", "she");
		scene.load(path);
		scene.screen = screen;
		scene.framePause = 0;
		SDL_Color white = {255, 255, 255, 0};
		scene.font.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 14, white, 0);
		scene.font.setDest(screen);
		if (std::string(first) != "1")
			std::swap(scene.sequences.at("1").actions, scene.sequences.at(first).actions);
		scene.begin();
		for (int i = 0; i < 3; ++i)
			scene.update();
	}
	~BenchScene() { scene.font.freeSurface(); }

	Dialog::Scene scene;
};

void SceneDrawStatement(benchmark::State& state)
{
	BenchScene bench("1");
	for (auto _ : state)
		bench.scene.draw();
}
BENCHMARK(SceneDrawStatement);

void SceneDrawPrompt(benchmark::State& state)
{
	BenchScene bench("2");
	for (auto _ : state)
		bench.scene.draw();
}
BENCHMARK(SceneDrawPrompt);

void BareTextBox(benchmark::State& state)
{
	BenchScene bench("1");
	const SDL_Rect box = Dialog::textBox(800, 480);
	for (auto _ : state) {
		QLO_RectRoundFilledBlend(
			screen, box.x, box.y, box.x + box.w, box.y + box.h, 10.0f, SDL_MapRGB(screen->format, 200, 255, 200), 255);
		QLO_RectRound(screen, box.x, box.y, box.x + box.w, box.y + box.h, 10.0f, 0);
	}
}
BENCHMARK(BareTextBox);

}

BENCHMARK_MAIN();
