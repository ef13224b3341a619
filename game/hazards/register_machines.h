#pragma once
// Registers the stage machines and the dinosaur (TankManager, TankFre,
// TankBllt, UFOmovement, TrailEffect, NewTrale, Dino_Controller) so scenes
// and templates can name them.

namespace lilyhop {

void registerMachinesComponents();

}  // namespace lilyhop
