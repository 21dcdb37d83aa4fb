/*
 * Reads a scene document into characters, starting variables and sequences of actions, makes
 * display surfaces of the characters' images, and plays the sequences from the one with id "1".
 * The caller drives play: event passes input to the current action, update moves on when that
 * action reports it has finished, and draw paints the text box and the characters on stage.
 * Actions move play themselves through jumpTo, nextAction and stop, which change the shared
 * currentSequence, currentAction and done. debug walks the same sequences on the console.
 */
#include "dialog/Scene.h"

#include "dialog/Action.h"
#include "dialog/SceneLayout.h"
#include "dialog/SceneReader.h"
#include "dialog/SceneText.h"
#include "media/draw/DrawHelpers.h"
#include "media/input/GameButtons.h"
#include "media/draw/Quillo.h"
#include "media/core/Ticks.h"
#include "media/core/XmlFile.h"

#include <SDL_image.h>
#include <tinyxml.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Dialog {

namespace {

// Sleep of each frame of play: enough to leave the core idle, far below a frame.
const Uint32 DefaultFramePause = 5;

typedef void (*ElementReader)(TiXmlElement* element, Scene& scene);

void forEachChild(TiXmlElement* root, const char* name, Scene& scene, ElementReader read)
{
	for (TiXmlElement* child = root->FirstChildElement(name); child; child = child->NextSiblingElement(name))
		read(child, scene);
}

void readCharacter(TiXmlElement* element, Scene& scene)
{
	Character character;
	character.name = requireAttribute(element, "name");
	for (TiXmlElement* image = element->FirstChildElement("Image"); image; image = image->NextSiblingElement("Image")) {
		const std::string id = requireAttribute(image, "id");
		character.imageFiles.emplace(id, requireAttribute(image, "file"));
	}
	// emplace leaves an existing entry alone, so a second Character element with a name already
	// held is dropped.
	scene.characters.emplace(character.name, character);
}

void readSet(TiXmlElement* element, Scene& scene)
{
	const std::string what = requireAttribute(element, "what");
	const std::string how = requireAttribute(element, "how");
	// The value is converted now, so it may use variables set by earlier Set elements; an
	// undefined one throws and fails the load.
	scene.setVariable(what, convertEscapeCharacters(scene, how));
}

// The elements below the element, at every depth. The recursion goes no
// deeper than the nesting that readXmlFile lets a file have.
int countElementsBelow(TiXmlElement* element)
{
	int count = 0;
	for (TiXmlElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
		count += 1 + countElementsBelow(child);
	return count;
}

// What the sequences hold, their statements and other actions with their parts.
int countStatements(TiXmlElement* root)
{
	int count = 0;
	for (TiXmlElement* sequence = root->FirstChildElement("Sequence"); sequence;
		 sequence = sequence->NextSiblingElement("Sequence"))
		count += countElementsBelow(sequence);
	return count;
}

void readSequence(TiXmlElement* element, Scene& scene)
{
	Sequence sequence(requireAttribute(element, "id"));
	try {
		fillSequence(element, sequence, scene);
	} catch (...) {
		// Until the sequence is stored in the scene, this local copy alone owns the actions read
		// so far, so they are deleted before the error goes on.
		sequence.deleteActions();
		throw;
	}
	// The map keeps a copy sharing the action pointers; if the id is already taken nothing is
	// stored and the new actions are deleted, so the first sequence with an id wins.
	if (!scene.sequences.emplace(sequence.id, sequence).second)
		sequence.deleteActions();
}

}

Scene::Scene()
	: currentSequence(nullptr), currentAction(nullptr), screen(nullptr), done(true), lastTicks(0), dt(0),
	  skipKey(escapeButton.key), framePause(DefaultFramePause)
{}

Scene::~Scene()
{
	deleteAllActions();
	freeAssets();
}

void Scene::deleteAllActions()
{
	for (auto& entry : sequences)
		entry.second.deleteActions();
}

bool Scene::load(const std::string& path)
{
	freeAssets();
	currentSequence = nullptr;
	TiXmlDocument document;
	std::string reason;
	if (readXmlFile(path, document, reason) != XmlFileStatus::Parsed) {
		printLine("Failed to open Scene file: " + path);
		printLine(reason);
		return false;
	}
	try {
		readDocument(document);
	} catch (const std::exception& error) {
		// readDocument clears the reserved ids only when it succeeds, so a failed file's ids are
		// cleared here; whatever it read before the error stays in the scene.
		reservedIds.clear();
		printLine(std::string("Failed to load Scene: ") + error.what());
		return false;
	}
	try {
		loadAssets();
	} catch (const std::exception& error) {
		printLine(std::string("Failed to load Scene: ") + error.what());
		return false;
	}
	return true;
}

void Scene::readDocument(TiXmlDocument& document)
{
	TiXmlElement* root = document.FirstChildElement("DialogScene");
	if (!root)
		throw std::runtime_error("NULL root (DialogScene)");
	TiXmlElement* version = root->FirstChildElement("Version");
	if (!version)
		throw std::runtime_error("NULL Version");
	printLine("Loading scene from " + requireAttribute(version, "value"));
	const int statements = countStatements(root);
	if (statements > MaxStatements)
		throw std::runtime_error("the scene holds " + std::to_string(statements) + " statements; a scene may hold " +
			std::to_string(MaxStatements) + " at most");

	// Every sequence id in the file is reserved before any is read, so that a branch generated for
	// an IfEqual early in the file cannot take an id that a later Sequence element uses.
	for (TiXmlElement* child = root->FirstChildElement("Sequence"); child;
		 child = child->NextSiblingElement("Sequence"))
		if (const char* id = child->Attribute("id"))
			reservedIds.insert(id);
	forEachChild(root, "Character", *this, readCharacter);
	forEachChild(root, "Set", *this, readSet);
	forEachChild(root, "Sequence", *this, readSequence);
	reservedIds.clear();
}

void Scene::loadAssets()
{
	std::vector<std::string> failures;
	for (const auto& character : characters) {
		for (const auto& image : character.second.imageFiles) {
			const std::string& file = image.second;
			SDL_Surface* loaded = IMG_Load(file.c_str());
			// A picture that fails is noted and skipped, so one bad file does not stop the rest;
			// the error thrown at the end joins every failure with "; ".
			if (!loaded) {
				failures.push_back("Failed to load " + file);
				continue;
			}
			SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
			SDL_FreeSurface(loaded);
			if (!converted) {
				failures.push_back("Failed to convert " + file);
				continue;
			}
			const std::string key = character.first + "." + image.first;
			printLine("Adding image: " + key);
			// Keys can clash (character "a.b" with image "c", and character "a" with image "b.c");
			// the first surface stays and the new one is freed.
			if (!pictures.emplace(key, converted).second)
				SDL_FreeSurface(converted);
		}
	}
	if (!failures.empty())
		throw std::runtime_error(joinTexts(failures, "; "));
}

void Scene::freeAssets()
{
	for (auto& picture : pictures)
		SDL_FreeSurface(picture.second);
	pictures.clear();
}

void Scene::setVariable(const std::string& name, const std::string& value)
{
	variables[name] = value;
}

std::string Scene::getVariable(const std::string& name) const
{
	const auto found = variables.find(name);
	if (found == variables.end())
		throw std::runtime_error("Variable " + name + " not defined in scene.");
	return found->second;
}

void Scene::unsetVariable(const std::string& name)
{
	variables.erase(name);
}

Sequence& Scene::findSequence(const std::string& id)
{
	const auto found = sequences.find(id);
	if (found == sequences.end())
		throw std::runtime_error("Sequence " + id + " not found in scene.");
	return found->second;
}

Character& Scene::findCharacter(const std::string& name)
{
	const auto found = characters.find(name);
	if (found == characters.end())
		throw std::runtime_error("Character " + name + " not found in scene.");
	return found->second;
}

void Scene::jumpTo(const std::string& target, bool rewind)
{
	if (target == "quit") {
		currentSequence = nullptr;
		return;
	}
	currentSequence = &findSequence(target);
	// Without rewind the sequence goes on after the action it last gave out, which is how Resume
	// returns to the point after an IfEqual.
	if (rewind)
		currentSequence->reset();
}

void Scene::nextAction()
{
	// Each action gets start as it becomes current; with no sequence, or one that has run out,
	// there is no current action and the next update ends play.
	currentAction = currentSequence ? currentSequence->doNextAction() : nullptr;
	if (currentAction)
		currentAction->start(*this);
}

std::string Scene::branchId(const std::string& prefix) const
{
	// Counting starts at the number of sequences held: with 3 held and prefix "IfEqualThen" it
	// tries "IfEqualThen3", then "IfEqualThen4", and so on.
	for (size_t count = sequences.size();; ++count) {
		const std::string id = prefix + toString(static_cast<int>(count));
		if (!sequences.count(id) && !reservedIds.count(id))
			return id;
	}
}

void Scene::begin()
{
	if (!screen)
		return;
	currentSequence = nullptr;
	currentAction = nullptr;
	// Without a sequence 1, play still counts as started, but the first update finds no current
	// action and ends it.
	if (sequences.count("1")) {
		jumpTo("1", true);
		nextAction();
	} else {
		printLine("Scene has no sequence 1 to begin with.");
	}
	done = false;
	lastTicks = getTicks();
}

void Scene::event(const SDL_Event& event)
{
	if (skipKey != 0 && event.type == SDL_KEYDOWN && event.key.keysym.sym == skipKey) {
		done = true;
		return;
	}
	if (!currentAction)
		return;
	try {
		currentAction->event(*this, event);
	} catch (const std::exception& error) {
		stop(error.what());
	}
}

bool Scene::update()
{
	if (!done && framePause)
		delayTicks(framePause);
	const Uint32 ticks = getTicks();
	// Unsigned subtraction keeps dt right across the wrap of the tick counter: lastTicks
	// 4294967290 and ticks 10 give 16 ms, so dt is 0.016.
	dt = (ticks - lastTicks) / 1000.0f;
	lastTicks = ticks;
	if (done)
		return false;
	try {
		// An action's update may itself move play (a Goto or Resume calls jumpTo, an error calls
		// stop), so the sequence and action are checked again before a finished action, one
		// returning false, is followed by the next.
		if (currentSequence && currentAction && !currentAction->update(*this) && currentSequence && currentAction)
			nextAction();
	} catch (const std::exception& error) {
		stop(error.what());
	}
	if (!currentSequence || !currentAction)
		done = true;
	return !done;
}

void Scene::draw()
{
	if (!screen)
		return;
	try {
		if (currentAction) {
			const SDL_Rect box = textBox(screen->w, screen->h);
			const Sint16 right = box.x + box.w, bottom = box.y + box.h;
			QLO_RectRoundFilledBlend(
				screen, box.x, box.y, right, bottom, 10.0f, SDL_MapRGB(screen->format, 200, 255, 200), 255);
			QLO_RectRound(screen, box.x, box.y, right, bottom, 10.0f, SDL_MapRGB(screen->format, 0, 0, 0));
			currentAction->draw(*this, insetRect(box, 10));
			drawCharacters(box);
		}
		if (skipKey != 0)
			font.draw(0, 0, "<%s to skip>", SDL_GetKeyName(skipKey));
	} catch (const std::exception& error) {
		stop(error.what());
	}
}

void Scene::drawCharacters(const SDL_Rect& box)
{
	std::vector<std::string> left, right;
	for (const std::string& name : onStage) {
		const auto found = characters.find(name);
		if (found != characters.end())
			(found->second.side == "left" ? left : right).push_back(name);
	}
	const struct {
		const std::vector<std::string>& group;
		bool left;
		const char* facing;
	} sides[] = {{left, true, ".right"}, {right, false, ".left"}};
	for (const auto& side : sides) {
		const int count = static_cast<int>(side.group.size());
		for (int i = 0; i < count; ++i) {
			// A picture that is missing (its load failed, or the file names none) is left out.
			const auto picture = pictures.find(side.group[i] + side.facing);
			if (picture == pictures.end())
				continue;
			SDL_Surface* image = picture->second;
			const int x = standX(i, count, screen->w, side.left, image->w);
			QLO_Draw(image, screen, static_cast<Sint16>(x), static_cast<Sint16>(box.y - image->h));
		}
	}
}

void Scene::end()
{
	currentSequence = nullptr;
	currentAction = nullptr;
	done = true;
}

void Scene::stop(const std::string& reason)
{
	printLine("Dialog scene stopped: " + reason);
	end();
}

void Scene::debug()
{
	if (!screen)
		printLine("!!! Scene.screen is NULL");
	try {
		// Pictures are loaded only for this run and freed at its end; failures are printed and the
		// run goes on.
		loadAssets();
	} catch (const std::exception& error) {
		printLine(std::string("Failed to load Scene: ") + error.what());
	}
	currentAction = nullptr;
	const Sequence* lastShown = nullptr;
	try {
		jumpTo("1", true);
		// As in play, a sequence goes on from where it stands, so a branch that
		// resumes its sequence comes back after its IfEqual.
		for (int steps = 0; currentSequence; ++steps) {
			Sequence* sequence = currentSequence;
			Action* action = sequence->doNextAction();
			if (!action)
				break;
			if (steps == DebugStepLimit) {
				printLine("*** Stopped after " + toString(DebugStepLimit) + " actions: the scene loops");
				break;
			}
			if (sequence->position == 0)
				printLine("*** Beginning sequence " + sequence->id);
			else if (sequence != lastShown)
				printLine("*** Resuming sequence " + sequence->id);
			lastShown = sequence;
			action->debug(*this);
		}
	} catch (const std::exception& error) {
		stop(error.what());
	}
	currentSequence = nullptr;
	freeAssets();
}

}
