#pragma once
// Makes the games' controllers and widgets known to the layouts by type name:
// the shared group widgets, then each game's own register function, which
// lives in the game's folder (games/beach/register_beach.cpp...).
void RegisterGamesBehaviours();
void RegisterBeachBehaviours();
void RegisterHenBehaviours();
void RegisterFestivalBehaviours();
void RegisterPartyBehaviours();
