/*
 * Declares the functions that each dress one character by adding shapes to the Outfit they are
 * given; Outfit is only forward-declared because they take it by reference.
 */
#pragma once

namespace hh::content {

struct Outfit;

// Workers.cpp
void Hauler(Outfit& outfit);
void Builder(Outfit& outfit);
void Chef(Outfit& outfit);
void Cowboy(Outfit& outfit);
void Farmer(Outfit& outfit);
void Diver(Outfit& outfit);
void Astronaut(Outfit& outfit);

// Legends.cpp
void Pirate(Outfit& outfit);
void Ninja(Outfit& outfit);
void Viking(Outfit& outfit);
void Knight(Outfit& outfit);
void Wizard(Outfit& outfit);
void King(Outfit& outfit);

// Creatures.cpp
void Robot(Outfit& outfit);
void Penguin(Outfit& outfit);
void Panda(Outfit& outfit);
void Dino(Outfit& outfit);
void Alien(Outfit& outfit);

}  // namespace hh::content
