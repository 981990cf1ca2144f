// Every type the game knows, one line each, grouped by folder.
#include "engine/reflect/Registry.h"
#include "game/GameSetup.h"
#include "game/combat/BossFightConfigurations.h"
#include "game/combat/BossFightFSMAnimationBehaviourController.h"
#include "game/combat/BossFightFSMController.h"
#include "game/combat/BossFightReseter.h"

#include "game/combat/AerialDamageObjects.h"
#include "game/combat/AimController.h"
#include "game/combat/AimControllerKeyboard.h"
#include "game/combat/AimControllerNPC.h"
#include "game/combat/AmmoSpawner.h"
#include "game/combat/BossFightDebugSettings.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletShoot.h"
#include "game/combat/FatalityPostAction.h"
#include "game/combat/GrabPostAction.h"
#include "game/combat/GroundDamageObjects.h"
#include "game/combat/SlowMotionController.h"
#include "game/combat/SpawnedAmmoController.h"
#include "game/combat/PlayerAimController.h"
#include "game/combat/PostShotEffectsManager.h"
#include "game/combat/RiduAnimatorBehaviourController.h"
#include "game/combat/RiduController.h"
#include "game/combat/RiduPatrolController.h"
#include "game/combat/RovadAnimationBehaviour.h"
#include "game/combat/RovadAttackDodgeController.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadController.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/combat/RovadControllerBossFightAnimatorBehaviour.h"
#include "game/combat/RovadHealthControlller.h"
#include "game/combat/RovadSFXController.h"
#include "game/combat/RovadSelfTeleportTrigger.h"
#include "game/combat/RovadSpawner.h"
#include "game/combat/RovadTeleporterTrigger.h"
#include "game/combat/StaticAmmoSpawner.h"
#include "game/combat/UIAimController.h"
#include "game/combat/ViriziController.h"
#include "game/core/AbstractManager.h"
#include "game/core/Character.h"
#include "game/core/ChessRiddleBoard.h"
#include "game/core/CombineItem.h"
#include "game/core/Elevator.h"
#include "game/core/ExampleEvent.h"
#include "game/core/ExampleEventListener.h"
#include "game/core/GameData.h"
#include "game/core/GameDataController.h"
#include "game/core/GameEventManager.h"
#include "game/core/Gun.h"
#include "game/core/Inventory.h"
#include "game/core/InventoryDocument.h"
#include "game/core/InventoryDocumentBuilder.h"
#include "game/core/InventoryItem.h"
#include "game/core/InventoryUIController.h"
#include "game/core/IsOnCavasTest.h"
#include "game/core/ManualSaveGame.h"
#include "game/core/PendulumStage.h"
#include "game/core/PostActionStart.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/core/RitualRiddleStates.h"
#include "game/core/SampleStepSwitch.h"
#include "game/core/UIEventsManager.h"
#include "game/frontend/CarouselController.h"
#include "game/frontend/GameStepController.h"
#include "game/frontend/InBetweenScene.h"
#include "game/frontend/MainMenuController.h"
#include "game/frontend/MiniGameCameraFollow.h"
#include "game/frontend/MiniGameLoader.h"
#include "game/frontend/MiniGameObstacleManager.h"
#include "game/frontend/MiniGameObstacleMovement.h"
#include "game/frontend/MiniGameParallax.h"
#include "game/frontend/MiniGameParallaxChangePlace.h"
#include "game/frontend/MiniGamePlayerController.h"
#include "game/frontend/MiniGamePropsMovement.h"
#include "game/frontend/SettingsController.h"
#include "game/frontend/SpindrelVideoPlayerController.h"
#include "game/frontend/UserAgreementController.h"
#include "game/narrative/AnimationEvent.h"
#include "game/narrative/AudioEvent.h"
#include "game/narrative/AutomaticDialogueInteractionController.h"
#include "game/narrative/CameraEvent.h"
#include "game/narrative/ChoiceController.h"
#include "game/narrative/ChoiceDialogueSystem.h"
#include "game/narrative/ComponentEvent.h"
#include "game/narrative/ConversationCreator.h"
#include "game/narrative/ConversationObject.h"
#include "game/narrative/DelayEvent.h"
#include "game/narrative/DialogController.h"
#include "game/narrative/DialogItem.h"
#include "game/narrative/DialogueBuilder.h"
#include "game/narrative/DialogueEvent.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/narrative/DialogueMusicController.h"
#include "game/narrative/DialogueTriggerEvent.h"
#include "game/narrative/IDialoguePanel.h"
#include "game/narrative/Line.h"
#include "game/narrative/MovementEvent.h"
#include "game/narrative/ObjectEvent.h"
#include "game/narrative/SequentialEvent.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/narrative/TypewriteEffect.h"
#include "game/narrative/UIEvent.h"
#include "game/player/AimTestChangeDress.h"
#include "game/player/BaseEventTrigger.h"
#include "game/player/BlockMovementController.h"
#include "game/player/CameraBoundaries.h"
#include "game/player/CameraChangeTrigger.h"
#include "game/player/CameraController.h"
#include "game/player/CameraShakeEvent.h"
#include "game/player/ChangeDressCanvasController.h"
#include "game/player/ChangeDressClosetController.h"
#include "game/player/CharacterAndCameraScaler.h"
#include "game/player/CharacterCustomizationController.h"
#include "game/player/Costume.h"
#include "game/player/DirozAnimationStateBehaviour.h"
#include "game/player/DirozDressChange.h"
#include "game/player/DontDestroy.h"
#include "game/player/DressPassive.h"
#include "game/player/ElevatorLoadLevel.h"
#include "game/player/Face.h"
#include "game/player/GameOverController.h"
#include "game/player/InsideDocumentItemPickUp.h"
#include "game/player/InteractionController.h"
#include "game/player/InteractionType.h"
#include "game/player/InventoryController.h"
#include "game/player/InventorySlot.h"
#include "game/player/JumpController.h"
#include "game/player/JumpProperties.h"
#include "game/player/MoveDirection.h"
#include "game/player/MovementButtons.h"
#include "game/player/MovementButtonsDisable.h"
#include "game/player/NPCAnimatorStateBehaviour.h"
#include "game/player/NPCFollowController.h"
#include "game/player/NPCSpawnerController.h"
#include "game/player/NPCStatus.h"
#include "game/player/ObjectDrop.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayAsNPCUIController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovementInPc.h"
#include "game/player/PlayerSoundsController.h"
#include "game/player/PopUpPostInteraction.h"
#include "game/player/PopUpPostInteractionSuccess.h"
#include "game/player/PressMultipleController.h"
#include "game/player/PromptDialoguePostAction.h"
#include "game/player/RespawnPoints.h"
#include "game/player/SaveAndLoadNextScene.h"
#include "game/player/SceneInitializer.h"
#include "game/player/SelfItemUse.h"
#include "game/player/SliderTimerController.h"
#include "game/player/SliderTimerTest.h"
#include "game/player/ToyDrawer.h"
#include "game/player/TriggerEventExample.h"
#include "game/player/UI2WorldTextController.h"
#include "game/player/UIDragDrop.h"
#include "game/player/ZedidAnimatorStateBehaviour.h"
#include "game/player/ZedidDeathController.h"
#include "game/player/ZedidDeathRetry.h"
#include "game/player/ZedidDressController.h"
#include "game/player/ZedidNoEnergyEvent.h"
#include "game/player/ZedidRandomAnimationController.h"
#include "game/riddles/board/ChessBoard.h"
#include "game/riddles/board/ChessRiddleController.h"
#include "game/riddles/board/GearRiddleController.h"
#include "game/riddles/board/GearsMoveController.h"
#include "game/riddles/board/ScaleRiddleController.h"
#include "game/riddles/board/ScaleRiddlePlaceObjects.h"
#include "game/riddles/dials/ArcherRiddleController.h"
#include "game/riddles/dials/ClockHandController.h"
#include "game/riddles/dials/ClockHandRotation.h"
#include "game/riddles/dials/ClocksRiddleController.h"
#include "game/riddles/dials/DoorBarRiddle.h"
#include "game/riddles/dials/FanBladeRotationController.h"
#include "game/riddles/dials/FanbladeRiddleController.h"
#include "game/riddles/dials/GramaphoneHandleRiddle.h"
#include "game/riddles/chess/ChessCell.h"
#include "game/riddles/chess/ChessManager.h"
#include "game/riddles/chess/ChessPieces.h"
#include "game/riddles/drag/DragUIWantObject.h"
#include "game/riddles/drag/PictureSlideDragMissingItem.h"
#include "game/riddles/drag/PictureSlideRiddleController.h"
#include "game/riddles/drag/ThanosHandRiddleController.h"
#include "game/riddles/frame/BaseRiddle.h"
#include "game/riddles/frame/MoonDoorRiddleController.h"
#include "game/riddles/frame/RiddleCanvasDisable.h"
#include "game/riddles/heads/ChurchBellSFXController.h"
#include "game/riddles/heads/HeadFigureRotationInitializer.h"
#include "game/riddles/heads/HeadFiguresRotationRiddle.h"
#include "game/riddles/heads/KnightRiddleController.h"
#include "game/riddles/heads/KnightRiddleUI.h"
#include "game/riddles/heads/KnightsRiddlePostAction.h"
#include "game/riddles/locks/FuseBoxRiddleController.h"
#include "game/riddles/locks/FuseBoxSwitchController.h"
#include "game/riddles/locks/LockerController.h"
#include "game/riddles/locks/LockerLockController.h"
#include "game/riddles/locks/SafeRiddleController.h"
#include "game/riddles/locks/SafeRiddleUI.h"
#include "game/riddles/locks/ScrewRollAnimation.h"
#include "game/riddles/locks/VentDoorMechanic.h"
#include "game/riddles/locks/VentDoorPuzzle.h"
#include "game/riddles/order/BookShelfPuzzleBook.h"
#include "game/riddles/order/BookShelfPuzzleController.h"
#include "game/riddles/order/HandPrintLockController.h"
#include "game/riddles/order/KeypadRiddleController.h"
#include "game/riddles/order/LaserRiddleController.h"
#include "game/riddles/order/PianoKeySFX.h"
#include "game/riddles/order/PianoRiddleController.h"
#include "game/riddles/order/RandomFigureTouchRiddleController.h"
#include "game/riddles/pick/ChestLockController.h"
#include "game/riddles/pick/DoubleTouchAssignmentController.h"
#include "game/riddles/pick/PickLockController.h"
#include "game/riddles/prototypes/GPSMoveController.h"
#include "game/riddles/prototypes/PatrolController.h"
#include "game/riddles/prototypes/PatrolTrigger.h"
#include "game/riddles/prototypes/PicturePuzzleController.h"
#include "game/riddles/prototypes/PuzzleHolder.h"
#include "game/riddles/prototypes/PuzzlePiece.h"
#include "game/riddles/prototypes/SortSymbolRiddle.h"
#include "game/riddles/quiz/ThreePictureRiddleController.h"
#include "game/riddles/ritual/GrandfatherRitualRiddle.h"
#include "game/riddles/ritual/PlaceAndPickUpObjects.h"
#include "game/services/AnimationAudioPlayer.h"
#include "game/services/AudioData.h"
#include "game/services/AudioManager.h"
#include "game/services/BezierFollow.h"
#include "game/services/CameraRespawnPoint.h"
#include "game/services/CameraShake.h"
#include "game/services/CinematicBoxController.h"
#include "game/services/CinematicCameraController.h"
#include "game/services/CommonCanvasEvents.h"
#include "game/services/DontDestroyAudio.h"
#include "game/services/Example.h"
#include "game/services/FadeInOutController.h"
#include "game/services/FadeTest.h"
#include "game/services/FadingSystemSimple.h"
#include "game/services/ImageAspectRatioFitter.h"
#include "game/services/ImageContentFitter.h"
#include "game/services/LightFlicker.h"
#include "game/services/LoadSceneSignal.h"
#include "game/services/NotificationAsset.h"
#include "game/services/NotificationManager.h"
#include "game/services/ParallaxLayer.h"
#include "game/services/PlayAudioAfterDeactivation.h"
#include "game/services/PopUpIconMode.h"
#include "game/services/Route.h"
#include "game/services/SimplePlayAudioViaCode.h"
#include "game/services/SpriteScaler.h"
#include "game/services/UIRectTransformScaler.h"
#include "game/services/UIScaler.h"
#include "game/services/VolumeControl.h"
#include "game/story/basement/LeverPostAction.h"
#include "game/story/basement/LeverUIGuide.h"
#include "game/story/basement/TortureRoomBarPostAction.h"
#include "game/story/basement/TortureRoomPostAction.h"
#include "game/story/basement/WCUsePostAction.h"
#include "game/story/basement/ZedidDovodRiduController.h"
#include "game/story/cabins/BoltCutterPickUpPostAction.h"
#include "game/story/cabins/BookShelfKillZedidPostAction.h"
#include "game/story/cabins/BookShelfPuzzlePostAction.h"
#include "game/story/cabins/CorpseMovePostAction.h"
#include "game/story/cabins/CorpseTriggerActivate.h"
#include "game/story/cabins/FirstTimeSeeCorpsePostAction.h"
#include "game/story/cabins/GirlLalaPostAction.h"
#include "game/story/cabins/GirlSingingPostAction.h"
#include "game/story/cabins/JumpscareBoltCutterPostAction.h"
#include "game/story/cabins/MannequinFallPostAction.h"
#include "game/story/cabins/MannequinsAllPostAction.h"
#include "game/story/cabins/MannequinsPostAction.h"
#include "game/story/cabins/PapermanSFXController.h"
#include "game/story/cabins/PictureOnTheWallChangePostAction.h"
#include "game/story/cabins/RockingChairAnimationPostAction.h"
#include "game/story/cabins/RovadWalkInSmallRoomCutScenePostAction.h"
#include "game/story/cabins/SpotLightBatteryPostAction.h"
#include "game/story/cabins/SpotlightFusePostAction.h"
#include "game/story/cabins/ZedidChangeDressPostActionFirstCabin.h"
#include "game/story/common/AudioTriggerEventPostAction.h"
#include "game/story/common/BreakGlassWindow.h"
#include "game/story/cabins/HandSignTouchedPostAction.h"
#include "game/story/cabins/PlaceHeadPostAction.h"
#include "game/story/cabins/StatuePickUpSuccessPostAction.h"
#include "game/story/cabins/StatuePlacementPostAction.h"
#include "game/story/common/ChangeBoundariesPostAction.h"
#include "game/story/cottage/BananaBoxInteractionAction.h"
#include "game/story/cottage/BananaBoxesAction.h"
#include "game/story/cottage/Cottage2ndFloorDoorPostAction.h"
#include "game/story/cottage/CottageBeginCutScene.h"
#include "game/story/cottage/CottageCutSceneAfterDialoguePostInteraction.h"
#include "game/story/cottage/CrankWheelPostAction.h"
#include "game/story/cottage/MedicineUsePostAction.h"
#include "game/story/cottage/MetalClosetActivatePostAction.h"
#include "game/story/jungle/JungleCutSceneController.h"
#include "game/story/jungle/JungleCutScenesBeginPostAction.h"
#include "game/story/cottage/ActivateCandleCutscenePostAction.h"
#include "game/story/cottage/CageBreakPostAction.h"
#include "game/story/cottage/CagemanDialoguePostAction.h"
#include "game/story/cottage/CryingFinishedAxeInteractionPostAction.h"
#include "game/story/cottage/CandleOffCutScene.h"
#include "game/story/cottage/CagemanHeadButtFinishPostAction.h"
#include "game/story/cottage/FlashlightPickupPostAction.h"
#include "game/story/cottage/DoorBlockWoodPostAction.h"
#include "game/story/cottage/PlankFallCandleLightsPostAction.h"
#include "game/story/cottage/AxeQTEPostAction.h"
#include "game/story/cottage/AxeItemPostAction.h"
#include "game/story/cottage/AxeActionTest.h"
#include "game/story/jungle/BridgeInteractionActivation.h"
#include "game/story/jungle/BridgePostAction.h"
#include "game/story/jungle/GeneratorActivationPostAction.h"
#include "game/story/jungle/JumpPostAction.h"
#include "game/story/jungle/RovadFirstTriggerPostAction.h"
#include "game/story/jungle/RovadSecondTriggerPostAction.h"
#include "game/story/jungle/RovadViriziCutscenePostAction.h"
#include "game/story/jungle/StealthRovadKillsZedidPostAction.h"
#include "game/story/jungle/StoneTrapFirstTriggerPostAction.h"
#include "game/story/jungle/StoneTrapRovadTeleportPostAction.h"
#include "game/story/jungle/StoneTrapTriggerPostAction.h"
#include "game/story/factory/BarDoorMoonPlacementPostAction.h"
#include "game/story/factory/BoxLiftFirstFloorPostAction.h"
#include "game/story/factory/ChainsawTriggerPostAction.h"
#include "game/story/factory/FactoryLightsPostAction.h"
#include "game/story/factory/MagneticClawPostAction.h"
#include "game/story/factory/StealthAndLightsPosAction.h"
#include "game/story/diroz/ActivateDeathTrigger.h"
#include "game/story/diroz/CandAndKeyPostAction.h"
#include "game/story/diroz/DirozDeadmanGiveMatchesPostAction.h"
#include "game/story/diroz/DirozLadderController.h"
#include "game/story/diroz/DirozSoldierWaterPostAction.h"
#include "game/story/diroz/GramaphonePostAction.h"
#include "game/story/diroz/IntroCutscenePostAction.h"
#include "game/story/diroz/PoliceCarCutsceneEvents.h"
#include "game/story/diroz/PoliceCarKeyPostAction.h"
#include "game/story/diroz/RitualPostAction.h"
#include "game/story/mansion/DidePostAction.h"
#include "game/story/mansion/DovodDeactivatePostAction.h"
#include "game/story/mansion/DovodZedidDialogueFathersRoom.h"
#include "game/story/mansion/EightPuzzleSlidingPostAction.h"
#include "game/story/mansion/ElevatorCallPostAction.h"
#include "game/story/mansion/BirdEyePostAction.h"
#include "game/story/mansion/ClocksRiddlePostAction.h"
#include "game/story/mansion/GramaphoneVinylPostAction.h"
#include "game/story/mansion/HandPrintDoorAfterNightmare.h"
#include "game/story/mansion/HandPrintDoorSirens.h"
#include "game/story/mansion/LadderToBackHallChessRoom.h"
#include "game/story/mansion/MansionDoorController.h"
#include "game/story/mansion/MansionRainAndParticle.h"
#include "game/story/mansion/MansionYardCutscenePostAction.h"
#include "game/story/mansion/MansionYardDirozCryCutscene.h"
#include "game/story/mansion/MetalClosetFallPostAction.h"
#include "game/story/mansion/PianoNotePostAction.h"
#include "game/story/mansion/PoliceCarCutscene.h"
#include "game/story/mansion/RiduPatrol.h"
#include "game/story/mansion/RovadRoomLaser.h"
#include "game/story/mansion/SirenAudioDontDestroy.h"
#include "game/story/mansion/SirensController.h"
#include "game/story/mansion/WeirdCorridor.h"
#include "game/story/mansion/ZedidDirozLaser.h"
#include "game/story/mansion/MoonDoorRiddlePostAction.h"
#include "game/story/mansion/MoonRoomSymbolShootPostAction.h"
#include "game/story/mansion/MoonRoomSymbolsShootController.h"
#include "game/story/mansion/PianoRiddleDonePostAction.h"
#include "game/story/mansion/PictureSafePostAction.h"
#include "game/story/mansion/SafeButtonPostAction.h"
#include "game/story/mansion/ThanosHandRiddlePostAction.h"
#include "game/story/mansion/ZedidDirozRightMansionDoorIntro.h"
#include "game/story/mansion/ZedidDizzyPostAction.h"
#include "game/story/bossfight/DirozRovadCrossbow.h"
#include "game/story/bossfight/RovadLastMoment.h"
#include "game/story/bossfight/ZedidRovadPunchPostAction.h"
#include "game/story/ending/AfterRovadPostAction.h"
#include "game/story/ending/ZedidDirozCutscenesDialoguesAfterRovad.h"
#include "game/story/ending/ZedidDirozJanitorRoomTableCutscene.h"
#include "game/story/ending/ZedidGetUpPostAction.h"
#include "game/story/ending/ZedidInjuredGetUpPostAction.h"
#include "game/story/ending/FinalCutsceneController.h"
#include "game/story/ending/FinalCutsceneRovadPostAction.h"
#include "game/story/ending/PostCreditsPostAction.h"
#include "game/story/basement/CheckForRiduChaseConditions.h"
#include "game/story/basement/DovodElevatorButtonMud.h"
#include "game/story/basement/ElevatorGearsPostAction.h"
#include "game/story/basement/NightmareEndedPostAction.h"
#include "game/story/basement/NightmareRiduJumpScare.h"
#include "game/story/basement/PendulumTrapController.h"
#include "game/story/basement/PendulumTrapDonePostAction.h"
#include "game/story/basement/RiduChaseZedid.h"
#include "game/story/basement/StepFlagsHandOverPostAction.h"
#include "game/story/basement/ZedidRiduRedGemPostAction.h"
#include "game/story/telecabin/ArcherStatueRiddleOpenPostAction.h"
#include "game/story/telecabin/LeverTelecabinPostAction.h"
#include "game/story/telecabin/LiftKeyPostAction.h"
#include "game/story/telecabin/TelecabinKeyWantPostAction.h"
#include "game/story/telecabin/TelecabinRidePostAction.h"
#include "game/story/telecabin/ZedidDirozAfterElevatorDialogueFinished.h"
#include "game/story/telecabin/ZedidDirozAfterElevatorDialogueFirstPostAction.h"
#include "game/story/telecabin/ZedidDirozLiftKeyDialoguePostAction.h"
#include "game/story/telecabin/ZedidDirozLiftKeyPickUpPostAction.h"
#include "game/story/bossfight/BossFightElevator.h"
#include "game/story/bossfight/GrabAndTossCutsceneController.h"
#include "game/story/bossfight/PlatformPostAction.h"
#include "game/story/bossfight/ScaleRiddlePostAction.h"
#include "game/story/bossfight/ZedidJumpGrabTossCutscene.h"
#include "game/story/bossfight/ZedidKickMetalDoorPostAction.h"
#include "game/world/BrowseBoxController.h"
#include "game/world/CabinetSystem.h"
#include "game/world/ChainsawController.h"
#include "game/world/ChainsawRotation.h"
#include "game/world/CoffinController.h"
#include "game/world/CrankWheelController.h"
#include "game/world/DefaultDoubleDoorCabinet.h"
#include "game/world/DoubleDoorClosetSystem.h"
#include "game/world/ItemPlacementFromInventory.h"
#include "game/world/LifterMechanicController.h"
#include "game/world/PendulumMotion.h"
#include "game/world/PendulumMovement.h"
#include "game/world/PendulumSFXController.h"
#include "game/world/PoisonShowerController.h"
#include "game/world/RevealerController.h"
#include "game/world/RollUpGateController.h"
#include "game/world/Rotator.h"
#include "game/world/SampleStatuePickUp.h"
#include "game/world/SampleStatuePlacement.h"
#include "game/world/SevenSegmentController.h"
#include "game/world/SpotLightTrigger.h"
#include "game/world/SpotlightColliderTest.h"
#include "game/world/TelephoneConversation.h"
#include "game/world/TimedDoorController.h"
#include "game/world/ToggleController.h"
#include "game/world/UnlockingMechanicController.h"
#include "game/world/UnlockingMechanicTest.h"
#include "game/world/VibrationController.h"

namespace game {

// Enters the game's types into the caller's registry. Add takes a type and the name it goes by;
// Enum takes an enum and a name for each listed value. The type is a template argument, so a
// misspelt class stops the build, while the string is plain data and a wrong one compiles.
// Renaming a class therefore means changing both by hand. InstallGame calls this before it
// requires assets or adds start-up hooks, so the entries are in place when those come to run.
void RegisterGameTypes(engine::Registry& registry) {
    // core/
    registry.Add<AbstractManager>("AbstractManager");
    // The strings leave out the namespace: game::GameEventManager is entered as plain
    // GameEventManager. The UI's types are entered the same way by RegisterUiTypes, so a game
    // class called Image or Button would bring a string that is already used there.
    registry.Add<GameEventManager>("GameEventManager");
    // ExampleEvent is also the start of ExampleEventListener, so a text replace on the shorter
    // name changes both entries. Rename them one at a time.
    registry.Add<ExampleEvent>("ExampleEvent");
    registry.Add<ExampleEventListener>("ExampleEventListener");
    // Class, header and string share the spelling Cavas. A lookup spelt Canvas would not match
    // this entry.
    registry.Add<IsOnCavasTest>("IsOnCavasTest");
    registry.Add<UIEventsManager>("UIEventsManager");
    // The list is flat and says nothing about inheritance, even for a type with Base in its name.
    // A base is stated in the type's own Describe function, as UiRaycaster does with its Base
    // call, so changing a parent class needs no edit here.
    registry.Add<PostInteractionEventBase>("PostInteractionEventBase");
    registry.Add<PostActionStart>("PostActionStart");
    // The seven names are paired by hand with their values. An enumerator added to ItemType
    // compiles without a pair here and then has no name in the registry, so the enum and this list
    // must grow together.
    registry.Enum<ItemType>("ItemType", {{"Usable", ItemType::Usable}, {"Puzzle", ItemType::Puzzle}, {"Key", ItemType::Key}, {"Docs", ItemType::Docs}, {"Simple", ItemType::Simple}, {"Combine", ItemType::Combine}, {"Upgradable", ItemType::Upgradable}});
    // Neither DocType nor ItemType has a header of its own name among the includes. They are
    // declared by way of another header in the list, so removing an include that looks unrelated
    // can break these lines.
    registry.Enum<DocType>("DocType", {{"Normal", DocType::Normal}, {"HasItem", DocType::HasItem}});
    // The bare name belongs to this core type. ElevatorLoadLevel, ElevatorCallPostAction,
    // ElevatorGearsPostAction and BossFightElevator are separate entries in later groups.
    registry.Add<Elevator>("Elevator");
    registry.Add<Gun>("Gun");
    // Pendulum types are spread over three groups: this one here, the motion, movement and sound
    // types under world/, and the trap types under story/basement/. A change to how they work
    // together may touch all three folders.
    registry.Add<PendulumStage>("PendulumStage");
    // Two more ritual types come later: GrandfatherRitualRiddle with the riddles and
    // RitualPostAction under story/diroz/.
    registry.Add<RitualRiddleStates>("RitualRiddleStates");
    // This is the ChessPiece at namespace level. The enum nested in ChessPieces has the same short
    // name and is entered as ChessPieces.ChessPiece, so the owner's prefix is what keeps the two
    // strings apart.
    registry.Add<ChessPiece>("ChessPiece");
    registry.Add<ChessRiddleBoard>("ChessRiddleBoard");
    // The type CombineItem and the ItemType value Combine are separate entries: one is a type
    // added with Add, the other a name inside an enum. Renaming one leaves the other as it is.
    registry.Add<CombineItem>("CombineItem");
    // No include above carries the name BaseItem; the declaration comes in with another header. It
    // is registered under its own name like the item types around it.
    registry.Add<BaseItem>("BaseItem");
    registry.Add<InventoryItem>("InventoryItem");
    // InventoryDocument is a prefix of InventoryDocumentBuilder, entered a few lines down, so a
    // search for the first also finds the second.
    registry.Add<InventoryDocument>("InventoryDocument");
    registry.Add<Character>("Character");
    // InstallGame requires resources/GameData as this type straight after registration, and the
    // game cannot go on without it. Taking this entry out would leave that required asset with an
    // unregistered type.
    registry.Add<GameData>("GameData");
    // The inventory types are split by folder. The item, document, builder and UIController types
    // are entered here, while InventoryController, its state enum and InventorySlot follow under
    // player/.
    registry.Add<Inventory>("Inventory");
    registry.Add<GameDataController>("GameDataController");
    registry.Add<InventoryDocumentBuilder>("InventoryDocumentBuilder");
    registry.Add<InventoryUIController>("InventoryUIController");
    registry.Add<ManualSaveGame>("ManualSaveGame");
    registry.Add<SampleStepSwitch>("SampleStepSwitch");

    // services/
    registry.Add<FadingSystemSimple>("FadingSystemSimple");
    // FadingSystemSimple, FadeInOutController and FadeTest are three independent entries. Nothing
    // in this list ties them together, so replacing one by another means changing what refers to
    // it by name.
    registry.Add<FadeInOutController>("FadeInOutController");
    registry.Add<FadeTest>("FadeTest");
    registry.Add<CinematicBoxController>("CinematicBoxController");
    // CameraShake is one of three similar entries. CameraShakeEvent is under player/ and
    // CameraEvent, with its own enum of kinds, is under narrative/.
    registry.Add<CameraShake>("CameraShake");
    // Not to be confused with RespawnPoints, which is entered under player/ and has a plural name
    // without the Camera prefix.
    registry.Add<CameraRespawnPoint>("CameraRespawnPoint");
    registry.Add<CinematicCameraController>("CinematicCameraController");
    // The mini game has parallax types of its own, MiniGameParallax and
    // MiniGameParallaxChangePlace, entered under frontend/. A change to ParallaxLayer is a change
    // to a different class.
    registry.Add<ParallaxLayer>("ParallaxLayer");
    registry.Add<LightFlicker>("LightFlicker");
    // Short general names such as Route, Line, Gun and Face are used without a prefix. Another
    // type wanting one of these words needs a longer string, as nested types get with their
    // owner's name.
    registry.Add<Route>("Route");
    registry.Add<BezierFollow>("BezierFollow");
    // AudioData and AudioManager are services, while AudioEvent belongs to the narrative group and
    // AudioTriggerEventPostAction to story/common/. All four start with the same word but are
    // registered separately.
    registry.Add<AudioData>("AudioData");
    registry.Add<AudioManager>("AudioManager");
    registry.Add<VolumeControl>("VolumeControl");
    // Three entries use this wording: DontDestroyAudio here, DontDestroy under player/ and
    // SirenAudioDontDestroy under story/mansion/. They are separate classes, and the word order
    // differs between them.
    registry.Add<DontDestroyAudio>("DontDestroyAudio");
    registry.Add<PlayAudioAfterDeactivation>("PlayAudioAfterDeactivation");
    registry.Add<AnimationAudioPlayer>("AnimationAudioPlayer");
    registry.Add<SimplePlayAudioViaCode>("SimplePlayAudioViaCode");
    registry.Add<CommonCanvasEvents>("CommonCanvasEvents");
    registry.Add<LoadSceneSignal>("LoadSceneSignal");
    // The two image fitters are game types. The engine registers its own SizeFitter in
    // RegisterUiTypes, under a different name, so both sets can be used side by side.
    registry.Add<ImageAspectRatioFitter>("ImageAspectRatioFitter");
    registry.Add<ImageContentFitter>("ImageContentFitter");
    registry.Add<SpriteScaler>("SpriteScaler");
    // The string contains RectTransform, which is itself the name of an engine type. A replace
    // across the project for that name would also hit this entry and its class.
    registry.Add<UIRectTransformScaler>("UIRectTransformScaler");
    registry.Add<UIScaler>("UIScaler");
    // The value names start with a small letter, unlike those of ItemType. They copy the
    // enumerators letter for letter, so noIcon and NoIcon are different strings.
    registry.Enum<PopUpIconMode>("PopUpIconMode", {{"noIcon", PopUpIconMode::noIcon}, {"success", PopUpIconMode::success}, {"failed", PopUpIconMode::failed}});
    registry.Add<NotificationAsset>("NotificationAsset");
    // InstallGame adds a start-up hook that calls NotificationManager::InitializeOnLoad. It adds
    // the hook after this function has returned, so NotificationManager and NotificationAsset are
    // registered by the time the hook runs.
    registry.Add<NotificationManager>("NotificationManager");
    registry.Add<Example>("Example");

    // player/
    registry.Enum<PlayerStatus>("PlayerStatus", {{"idle", PlayerStatus::idle}, {"walk", PlayerStatus::walk}, {"run", PlayerStatus::run}, {"noEnergy", PlayerStatus::noEnergy}, {"jump", PlayerStatus::jump}, {"qte", PlayerStatus::qte}, {"grab", PlayerStatus::grab}, {"aim", PlayerStatus::aim}, {"idle_random", PlayerStatus::idle_random}});
    // The unrestricted state is a named value, noRestrictions, and noRun is the single restriction
    // listed. A further restriction needs both an enumerator and a pair here.
    registry.Enum<PlayerMovementRestrictions>("PlayerMovementRestrictions", {{"noRestrictions", PlayerMovementRestrictions::noRestrictions}, {"noRun", PlayerMovementRestrictions::noRun}});
    // The death types are ZedidDeathRetry here and ZedidDeathController further down this group,
    // next to GameOverController. ActivateDeathTrigger is a story type under story/diroz/.
    registry.Add<ZedidDeathRetry>("ZedidDeathRetry");
    registry.Add<DressPassive>("DressPassive");
    registry.Add<PlayerController>("PlayerController");
    registry.Add<BlockMovementController>("BlockMovementController");
    // MovementButtons is a prefix of MovementButtonsDisable. A replace on the shorter name changes
    // both strings, and both classes would then need the same change.
    registry.Add<MovementButtons>("MovementButtons");
    registry.Add<MovementButtonsDisable>("MovementButtonsDisable");
    registry.Add<PlayerMovementInPc>("PlayerMovementInPc");
    registry.Add<DontDestroy>("DontDestroy");
    registry.Add<RespawnPoints>("RespawnPoints");
    registry.Add<CameraController>("CameraController");
    // The camera limits have a counterpart in another group: ChangeBoundariesPostAction is entered
    // under story/common/ and does not have Camera in its name.
    registry.Add<CameraBoundaries>("CameraBoundaries");
    registry.Add<SceneInitializer>("SceneInitializer");
    // Holds six of the nine PlayerStatus names; jump, qte and idle_random are absent. The two are
    // separate enums, so a status carried from one to the other is best matched by meaning and not
    // by number: the three missing values have no counterpart to land on.
    registry.Enum<NPCStatus>("NPCStatus", {{"idle", NPCStatus::idle}, {"walk", NPCStatus::walk}, {"run", NPCStatus::run}, {"noEnergy", NPCStatus::noEnergy}, {"grab", NPCStatus::grab}, {"aim", NPCStatus::aim}});
    // Face and MoveDirection both consist of right and left, and RiduController.RiduFace repeats
    // the pair. They are three distinct enums. The compiler keeps their values apart if they are
    // scoped, but the value names alone do not tell which one is meant.
    registry.Enum<Face>("Face", {{"right", Face::right}, {"left", Face::left}});
    registry.Enum<MoveDirection>("MoveDirection", {{"right", MoveDirection::right}, {"left", MoveDirection::left}});
    // This name and the next differ by the letters UI in the middle. InventoryController and
    // InventoryUIController form the same kind of pair, so check the whole string when picking
    // one.
    registry.Add<PlayAsNPCController>("PlayAsNPCController");
    registry.Add<PlayAsNPCUIController>("PlayAsNPCUIController");
    // This entry says Animation where NPCAnimatorStateBehaviour and ZedidAnimatorStateBehaviour
    // say Animator. The pattern of one cannot be used to work out the name of another.
    registry.Add<DirozAnimationStateBehaviour>("DirozAnimationStateBehaviour");
    registry.Add<NPCAnimatorStateBehaviour>("NPCAnimatorStateBehaviour");
    registry.Add<NPCFollowController>("NPCFollowController");
    registry.Add<NPCSpawnerController>("NPCSpawnerController");
    registry.Add<ElevatorLoadLevel>("ElevatorLoadLevel");
    // Eleven names, where Popup has a small u although the types PopUpPostInteraction and
    // PopUpIconMode write PopUp. Text is also the name of a UI component, but here it is a value
    // inside this enum and does not refer to that type.
    registry.Enum<InteractionType>("InteractionType", {{"Text", InteractionType::Text}, {"TextAndAudio", InteractionType::TextAndAudio}, {"Audio", InteractionType::Audio}, {"Picture", InteractionType::Picture}, {"Riddle", InteractionType::Riddle}, {"LoadLevel", InteractionType::LoadLevel}, {"Item", InteractionType::Item}, {"Neutral", InteractionType::Neutral}, {"Stair", InteractionType::Stair}, {"Popup", InteractionType::Popup}, {"TriggerEvent", InteractionType::TriggerEvent}});
    // JumpProperties is entered ahead of InteractionController, while JumpController comes later
    // in this group and JumpPostAction under story/jungle/.
    registry.Add<JumpProperties>("JumpProperties");
    registry.Add<InteractionController>("InteractionController");
    registry.Add<PromptDialoguePostAction>("PromptDialoguePostAction");
    // The success variant on the next line is a type of its own, not a setting of this one.
    // PopUpIconMode, in the services group, also has a value called success, which is unrelated to
    // the type name.
    registry.Add<PopUpPostInteraction>("PopUpPostInteraction");
    registry.Add<PopUpPostInteractionSuccess>("PopUpPostInteractionSuccess");
    // The engine's Slider is a different type, registered by RegisterUiTypes.
    // SliderTimerController and SliderTimerTest merely begin with the same word.
    registry.Add<SliderTimerController>("SliderTimerController");
    registry.Add<SliderTimerTest>("SliderTimerTest");
    registry.Add<UI2WorldTextController>("UI2WorldTextController");
    // A nested type is written with :: in C++ and with a dot in its string. Naming a nested enum
    // needs the full definition of InventoryController, so a forward declaration in place of its
    // header would not compile.
    registry.Enum<InventoryController::InventoryState>("InventoryController.InventoryState", {{"OnQuickInventory", InventoryController::InventoryState::OnQuickInventory}, {"OnQuickAndDocument", InventoryController::InventoryState::OnQuickAndDocument}, {"OnDocFullInfo", InventoryController::InventoryState::OnDocFullInfo}, {"Exit", InventoryController::InventoryState::Exit}});
    registry.Add<InventorySlot>("InventorySlot");
    registry.Add<InsideDocumentItemPickUp>("InsideDocumentItemPickUp");
    registry.Add<ToyDrawer>("ToyDrawer");
    registry.Add<InventoryController>("InventoryController");
    registry.Add<ObjectDrop>("ObjectDrop");
    // UIDragDrop is in the player group, while DragUIWantObject and PictureSlideDragMissingItem
    // are riddle types. Their strings put the word Drag in different places, so a search by prefix
    // does not find them together.
    registry.Add<UIDragDrop>("UIDragDrop");
    registry.Add<SelfItemUse>("SelfItemUse");

    // BaseEventTrigger is a game type and separate from the engine's EventTrigger, whose name it
    // contains. TriggerEventExample two lines down has the two words the other way round.
    registry.Add<BaseEventTrigger>("BaseEventTrigger");
    registry.Add<CameraShakeEvent>("CameraShakeEvent");
    registry.Add<TriggerEventExample>("TriggerEventExample");
    registry.Add<CameraChangeTrigger>("CameraChangeTrigger");
    // Of the scaler types this is the one in the player group; SpriteScaler, UIRectTransformScaler
    // and UIScaler are entered with the services.
    registry.Add<CharacterAndCameraScaler>("CharacterAndCameraScaler");
    registry.Add<ZedidDeathController>("ZedidDeathController");
    registry.Add<GameOverController>("GameOverController");
    registry.Add<PlayerSoundsController>("PlayerSoundsController");
    registry.Add<JumpController>("JumpController");
    registry.Add<ZedidAnimatorStateBehaviour>("ZedidAnimatorStateBehaviour");
    registry.Add<ZedidRandomAnimationController>("ZedidRandomAnimationController");
    registry.Add<PressMultipleController>("PressMultipleController");
    registry.Add<ZedidNoEnergyEvent>("ZedidNoEnergyEvent");
    // Loadout and LoadoutObject are nested in ZedidDressController but go by their bare names,
    // without the owner and dot that InventoryController.InventoryState has. A lookup for
    // ZedidDressController.Loadout does not match this string, and no other type may take the name
    // Loadout.
    registry.Add<ZedidDressController::Loadout>("Loadout");
    registry.Add<ZedidDressController::LoadoutObject>("LoadoutObject");
    registry.Add<ZedidDressController>("ZedidDressController");
    // Dress types use two word orders: ChangeDressClosetController, ChangeDressCanvasController
    // and AimTestChangeDress against DirozDressChange. ZedidDressController and DressPassive have
    // neither, so searching for Dress is what finds the set.
    registry.Add<ChangeDressClosetController>("ChangeDressClosetController");
    registry.Add<ChangeDressCanvasController>("ChangeDressCanvasController");
    registry.Add<Costume>("Costume");
    registry.Add<CharacterCustomizationController>("CharacterCustomizationController");
    registry.Add<DirozDressChange>("DirozDressChange");
    registry.Add<AimTestChangeDress>("AimTestChangeDress");

    // narrative/
    registry.Add<Line>("Line");
    registry.Add<ConversationObject>("ConversationObject");
    registry.Add<ConversationCreator>("ConversationCreator");
    // DialogItem and DialogController are spelt Dialog, while DialogueBuilder and the later
    // narrative types are spelt Dialogue. The strings follow their classes, so a name typed from
    // memory should be checked here.
    registry.Add<DialogItem>("DialogItem");
    registry.Add<DialogueBuilder>("DialogueBuilder");
    registry.Add<DialogController>("DialogController");
    registry.Add<IDialoguePanel>("IDialoguePanel");
    // Two of the seven names, animation and audio, lack the Event ending that the other five have.
    // MovementEvent and ComponentEvent are registered as types below but have no name in this
    // enum, so adding a type to the group does not by itself give it an EventType value.
    registry.Enum<SequentialEvent::EventType>("SequentialEvent.EventType", {{"cameraEvent", SequentialEvent::EventType::cameraEvent}, {"delayEvent", SequentialEvent::EventType::delayEvent}, {"dialogueEvent", SequentialEvent::EventType::dialogueEvent}, {"animation", SequentialEvent::EventType::animation}, {"audio", SequentialEvent::EventType::audio}, {"objectEvent", SequentialEvent::EventType::objectEvent}, {"uiEvent", SequentialEvent::EventType::uiEvent}});
    // Both nested enums of SequentialEvent carry its name as prefix. Without it this one would be
    // entered as State, a word that other types could easily want too.
    registry.Enum<SequentialEvent::State>("SequentialEvent.State", {{"created", SequentialEvent::State::created}, {"started", SequentialEvent::State::started}, {"finished", SequentialEvent::State::finished}});
    registry.Add<SequentialEvent>("SequentialEvent");
    registry.Add<SequentialEventBuilder>("SequentialEventBuilder");
    // The names bool, float and int are C++ keywords and cannot be enumerators, hence the leading
    // underscore. The values _trigger and _clip follow the same style, and the underscore is part
    // of all five strings.
    registry.Enum<AnimationEvent::AnimationParameter>("AnimationEvent.AnimationParameter", {{"_bool", AnimationEvent::AnimationParameter::_bool}, {"_float", AnimationEvent::AnimationParameter::_float}, {"_int", AnimationEvent::AnimationParameter::_int}, {"_trigger", AnimationEvent::AnimationParameter::_trigger}, {"_clip", AnimationEvent::AnimationParameter::_clip}});
    // Parameter and AnimationParameter are two nested types of AnimationEvent. The enum lists
    // value names here, while Parameter goes through Add and has no values to list.
    registry.Add<AnimationEvent::Parameter>("AnimationEvent.Parameter");
    registry.Add<AnimationEvent>("AnimationEvent");
    registry.Add<AudioEvent>("AudioEvent");
    // The value movement is one of four kinds within CameraEvent. MovementEvent, entered below, is
    // a separate type and not what this name refers to.
    registry.Enum<CameraEvent::CameraEventType>("CameraEvent.CameraEventType", {{"movement", CameraEvent::CameraEventType::movement}, {"effect", CameraEvent::CameraEventType::effect}, {"zoom", CameraEvent::CameraEventType::zoom}, {"activateController", CameraEvent::CameraEventType::activateController}});
    registry.Add<CameraEvent>("CameraEvent");
    registry.Add<ComponentEvent>("ComponentEvent");
    registry.Add<DelayEvent>("DelayEvent");
    registry.Add<DialogueEvent>("DialogueEvent");
    registry.Add<MovementEvent>("MovementEvent");
    registry.Add<ObjectEvent>("ObjectEvent");
    registry.Add<UIEvent>("UIEvent");
    // The string is also the ending of AutomaticDialogueInteractionController, a few lines down.
    // An edit by text replace would alter both entries.
    registry.Add<DialogueInteractionController>("DialogueInteractionController");
    registry.Add<DialogueMusicController>("DialogueMusicController");
    registry.Add<TypewriteEffect>("TypewriteEffect");
    // DialogueTriggerEvent is a type, while TriggerEvent on its own is a value of InteractionType.
    registry.Add<DialogueTriggerEvent>("DialogueTriggerEvent");
    registry.Add<AutomaticDialogueInteractionController>("AutomaticDialogueInteractionController");
    registry.Add<ChoiceController>("ChoiceController");
    registry.Add<ChoiceDialogueSystem>("ChoiceDialogueSystem");

    // world/
    registry.Add<UnlockingMechanicController>("UnlockingMechanicController");
    registry.Add<UnlockingMechanicTest>("UnlockingMechanicTest");
    registry.Add<CabinetSystem>("CabinetSystem");
    // Three similar entries stand together: CabinetSystem, DefaultDoubleDoorCabinet and
    // DoubleDoorClosetSystem. Two say Cabinet and two say DoubleDoor, so neither word alone
    // selects the whole set.
    registry.Add<DefaultDoubleDoorCabinet>("DefaultDoubleDoorCabinet");
    registry.Add<DoubleDoorClosetSystem>("DoubleDoorClosetSystem");
    registry.Add<CoffinController>("CoffinController");
    // The list has two end states, closed and opened, and no name for a gate that is moving. A
    // state between them would have to be added to the enum as well as here.
    registry.Enum<RollUpGateController::GateStatus>("RollUpGateController.GateStatus", {{"closed", RollUpGateController::GateStatus::closed}, {"opened", RollUpGateController::GateStatus::opened}});
    registry.Add<RollUpGateController>("RollUpGateController");
    registry.Add<TimedDoorController>("TimedDoorController");
    registry.Add<ToggleController>("ToggleController");
    registry.Add<ItemPlacementFromInventory>("ItemPlacementFromInventory");
    // SampleStatuePlacement and SampleStatuePickUp are world types. StatuePlacementPostAction and
    // StatuePickUpSuccessPostAction are separate story types under story/cabins/.
    registry.Add<SampleStatuePlacement>("SampleStatuePlacement");
    registry.Add<SampleStatuePickUp>("SampleStatuePickUp");
    // The story side of the crank wheel is CrankWheelPostAction, entered under story/cottage/.
    registry.Add<CrankWheelController>("CrankWheelController");
    registry.Add<LifterMechanicController>("LifterMechanicController");
    registry.Add<RevealerController>("RevealerController");
    registry.Add<BrowseBoxController>("BrowseBoxController");
    registry.Add<VibrationController>("VibrationController");
    registry.Add<TelephoneConversation>("TelephoneConversation");
    // Controller and rotation are separate types, and ChainsawTriggerPostAction under
    // story/factory/ is a third. Removing one from this list leaves the others registered.
    registry.Add<ChainsawController>("ChainsawController");
    registry.Add<ChainsawRotation>("ChainsawRotation");
    registry.Add<Rotator>("Rotator");
    // PendulumMotion and PendulumMovement differ in little more than their ending, yet they are
    // two classes with a header each. Check which one is meant before changing either.
    registry.Add<PendulumMotion>("PendulumMotion");
    registry.Add<PendulumMovement>("PendulumMovement");
    registry.Add<PendulumSFXController>("PendulumSFXController");
    registry.Add<PoisonShowerController>("PoisonShowerController");
    // LightingPattern has no include of its own name; another header declares it. Unlike
    // PatrolController.Pattern and SafeRiddleController.SafePattern it is not nested, so its
    // string has no prefix.
    registry.Add<LightingPattern>("LightingPattern");
    registry.Add<SpotLightTrigger>("SpotLightTrigger");
    registry.Add<SevenSegmentController>("SevenSegmentController");
    // Spotlight is one word here and two, SpotLight, in SpotLightTrigger just above. A
    // case-sensitive search needs both spellings.
    registry.Add<SpotlightColliderTest>("SpotlightColliderTest");

    // riddles/
    registry.Add<BaseRiddle>("BaseRiddle");
    registry.Add<RiddleCanvasDisable>("RiddleCanvasDisable");
    // Several riddles have a second type in the story groups. This one is matched by
    // MoonDoorRiddlePostAction under story/mansion/. The two are registered independently, and
    // nothing here checks that both exist.
    registry.Add<MoonDoorRiddleController>("MoonDoorRiddleController");
    // LockOrientation goes through Add and not Enum, so it is registered as a type without value
    // names. Its owner follows on the next line under the name that forms the prefix.
    registry.Add<PickLockController::LockOrientation>("PickLockController.LockOrientation");
    registry.Add<PickLockController>("PickLockController");
    registry.Add<DoubleTouchAssignmentController>("DoubleTouchAssignmentController");
    registry.Add<ChestLockController>("ChestLockController");
    registry.Add<GrandfatherRitualRiddle>("GrandfatherRitualRiddle");
    // The names none, placed and pickUp belong to this Status. RovadControllerBossFight has a
    // nested Status too, and the owner's name in front keeps the two strings apart.
    registry.Enum<PlaceAndPickUpObjects::Status>("PlaceAndPickUpObjects.Status", {{"none", PlaceAndPickUpObjects::Status::none}, {"placed", PlaceAndPickUpObjects::Status::placed}, {"pickUp", PlaceAndPickUpObjects::Status::pickUp}});
    // The underscores in _out and _in are part of the registered names, as they are in the
    // AnimationParameter values.
    registry.Enum<PlaceAndPickUpObjects::PointerStatus>("PlaceAndPickUpObjects.PointerStatus", {{"_out", PlaceAndPickUpObjects::PointerStatus::_out}, {"_in", PlaceAndPickUpObjects::PointerStatus::_in}});
    registry.Add<PlaceAndPickUpObjects>("PlaceAndPickUpObjects");
    // LockerLockController and LockerController differ by one word in the middle.
    // ChestLockController and PickLockController, entered above, also end in LockController.
    registry.Add<LockerLockController>("LockerLockController");
    registry.Add<LockerController>("LockerController");
    // The nested type already has Safe in its own name and still gets the owner as prefix, giving
    // SafeRiddleController.SafePattern. The string is built from the C++ path and not shortened
    // where words repeat.
    registry.Add<SafeRiddleController::SafePattern>("SafeRiddleController.SafePattern");
    registry.Add<SafeRiddleController>("SafeRiddleController");
    registry.Add<SafeRiddleUI>("SafeRiddleUI");
    // FuseBoxRiddleController and FuseBoxSwitchController share a header folder, riddles/locks.
    // SpotlightFusePostAction, under story/cabins/, has Fuse but not FuseBox in its name.
    registry.Add<FuseBoxRiddleController>("FuseBoxRiddleController");
    registry.Add<FuseBoxSwitchController>("FuseBoxSwitchController");
    registry.Add<ScrewRollAnimation>("ScrewRollAnimation");
    registry.Add<VentDoorPuzzle>("VentDoorPuzzle");
    registry.Add<VentDoorMechanic>("VentDoorMechanic");
    // RotationGroup is entered with its owner's prefix, although no other type here uses that
    // short name. Following the same form for new nested types avoids having to search for
    // clashes.
    registry.Add<ArcherRiddleController::RotationGroup>("ArcherRiddleController.RotationGroup");
    registry.Add<ArcherRiddleController>("ArcherRiddleController");
    registry.Add<ClocksRiddleController>("ClocksRiddleController");
    // ClockHandRotation and ClockHandController are separate from ClocksRiddleController above,
    // which has the plural Clocks. A search for ClockHand misses the riddle itself.
    registry.Add<ClockHandRotation>("ClockHandRotation");
    registry.Add<ClockHandController>("ClockHandController");
    registry.Add<DoorBarRiddle>("DoorBarRiddle");
    registry.Add<GramaphoneHandleRiddle>("GramaphoneHandleRiddle");
    // FanBlade has a capital B here and a small one in FanbladeRiddleController on the next line.
    // The difference is in the class names and headers too, so it must be kept in the strings.
    registry.Add<FanBladeRotationController>("FanBladeRotationController");
    registry.Add<FanbladeRiddleController>("FanbladeRiddleController");
    // BookShelfPuzzle begins three entries: the controller, the book and, under story/cabins/,
    // BookShelfPuzzlePostAction. BookShelfKillZedidPostAction shares just the first part.
    registry.Add<BookShelfPuzzleController>("BookShelfPuzzleController");
    registry.Add<BookShelfPuzzleBook>("BookShelfPuzzleBook");
    registry.Add<KeypadRiddleController>("KeypadRiddleController");
    // The piano has four entries in two groups: this controller and PianoKeySFX here,
    // PianoNotePostAction and PianoRiddleDonePostAction under story/mansion/.
    registry.Add<PianoRiddleController>("PianoRiddleController");
    registry.Add<PianoKeySFX>("PianoKeySFX");
    // The laser types RovadRoomLaser and ZedidDirozLaser are entered with the upper floor of
    // story/mansion/, not beside this riddle.
    registry.Add<LaserRiddleController>("LaserRiddleController");
    registry.Add<RandomFigureTouchRiddleController>("RandomFigureTouchRiddleController");
    registry.Add<HandPrintLockController>("HandPrintLockController");
    // The first of the pair says HeadFigure, the second HeadFigures. The plural is part of the
    // string, so neither name can be made from the other by swapping the ending.
    registry.Add<HeadFigureRotationInitializer>("HeadFigureRotationInitializer");
    registry.Add<HeadFiguresRotationRiddle>("HeadFiguresRotationRiddle");
    registry.Add<ChurchBellSFXController>("ChurchBellSFXController");
    // The controller and KnightRiddleUI use the singular, while KnightsRiddlePostAction has an
    // added s. That last type stays with the riddles, following its header's folder, though other
    // PostAction types are in the story groups.
    registry.Add<KnightRiddleController>("KnightRiddleController");
    registry.Add<KnightRiddleUI>("KnightRiddleUI");
    registry.Add<KnightsRiddlePostAction>("KnightsRiddlePostAction");
    // Entered before its owner, like the other nested types in this group. The Add call needs the
    // complete ThreePictureRiddleController class to name PictureSet, and its header provides that
    // whatever the order of these lines.
    registry.Add<ThreePictureRiddleController::PictureSet>("ThreePictureRiddleController.PictureSet");
    registry.Add<ThreePictureRiddleController>("ThreePictureRiddleController");
    registry.Add<ChessCell>("ChessCell");
    // Six piece names, copied letter for letter from the enumerators, Rock included. The full
    // string is ChessPieces.ChessPiece; the shorter ChessPiece in the core group is another type.
    registry.Enum<ChessPieces::ChessPiece>("ChessPieces.ChessPiece", {{"King", ChessPieces::ChessPiece::King}, {"Queen", ChessPieces::ChessPiece::Queen}, {"Rock", ChessPieces::ChessPiece::Rock}, {"Bishop", ChessPieces::ChessPiece::Bishop}, {"Knight", ChessPieces::ChessPiece::Knight}, {"Pawn", ChessPieces::ChessPiece::Pawn}});
    // Chess is split between folders: ChessCell, ChessPieces and ChessManager come from
    // riddles/chess, ChessRiddleController and ChessBoard from riddles/board, and ChessPiece and
    // ChessRiddleBoard are entered with core/.
    registry.Add<ChessPieces>("ChessPieces");
    registry.Add<ChessManager>("ChessManager");
    // PicturePuzzleController, ThreePictureRiddleController and PictureSlideRiddleController are
    // three separate riddles by name and header. PuzzleHolder and PuzzlePiece come from the same
    // folder as the first.
    registry.Add<PicturePuzzleController>("PicturePuzzleController");
    registry.Add<PuzzleHolder>("PuzzleHolder");
    registry.Add<PuzzlePiece>("PuzzlePiece");
    registry.Add<SortSymbolRiddle>("SortSymbolRiddle");
    registry.Add<GPSMoveController>("GPSMoveController");
    // This Pattern and the one in ChessRiddleController have the same short name. With the prefix
    // they become PatrolController.Pattern and ChessRiddleController.Pattern; entered as plain
    // Pattern, the two strings would be equal.
    registry.Add<PatrolController::Pattern>("PatrolController.Pattern");
    registry.Add<PatrolController>("PatrolController");
    registry.Add<PatrolTrigger>("PatrolTrigger");
    registry.Add<ChessRiddleController::Pattern>("ChessRiddleController.Pattern");
    registry.Add<ChessRiddleController>("ChessRiddleController");
    registry.Add<ChessBoard>("ChessBoard");
    // GearRiddleController has the singular and GearsMoveController the plural.
    // ElevatorGearsPostAction, under story/basement/, is a third gear type.
    registry.Add<GearRiddleController>("GearRiddleController");
    registry.Add<GearsMoveController>("GearsMoveController");
    // ScaleRiddlePlaceObjects and ScaleRiddleController belong here, while ScaleRiddlePostAction
    // is entered with story/bossfight/. Scale in these names has nothing to do with the scaler
    // types as far as registration goes.
    registry.Add<ScaleRiddlePlaceObjects>("ScaleRiddlePlaceObjects");
    registry.Add<ScaleRiddleController>("ScaleRiddleController");
    registry.Add<PictureSlideRiddleController>("PictureSlideRiddleController");
    registry.Add<PictureSlideDragMissingItem>("PictureSlideDragMissingItem");
    registry.Add<DragUIWantObject>("DragUIWantObject");
    // Its story counterpart is ThanosHandRiddlePostAction under story/mansion/, which repeats the
    // name up to Riddle.
    registry.Add<ThanosHandRiddleController>("ThanosHandRiddleController");

    // combat/
    registry.Enum<RiduController::RiduStatus>("RiduController.RiduStatus", {{"idle", RiduController::RiduStatus::idle}, {"crouch_ide", RiduController::RiduStatus::crouch_ide}, {"crouch_walk", RiduController::RiduStatus::crouch_walk}, {"crouch_walk_angry", RiduController::RiduStatus::crouch_walk_angry}, {"crouch_disappear", RiduController::RiduStatus::crouch_disappear}, {"crouch_appear", RiduController::RiduStatus::crouch_appear}, {"scream", RiduController::RiduStatus::scream}, {"jen", RiduController::RiduStatus::jen}, {"ghost_idle", RiduController::RiduStatus::ghost_idle}, {"ghost_walk", RiduController::RiduStatus::ghost_walk}});
    // Has the same two names as Face but is a type of its own, so a value must be converted in
    // code when passing between them.
    registry.Enum<RiduController::RiduFace>("RiduController.RiduFace", {{"right", RiduController::RiduFace::right}, {"left", RiduController::RiduFace::left}});
    registry.Add<RiduController>("RiduController");
    registry.Add<RiduAnimatorBehaviourController>("RiduAnimatorBehaviourController");
    // RiduPatrolController is a combat type. RiduPatrol, without the ending, is a separate class
    // under story/mansion/, and PatrolController is a third under riddles/.
    registry.Add<RiduPatrolController>("RiduPatrolController");
    // Eight names for the ordinary controller. The boss fight has its own Status enum below, which
    // shares just idle, walk, grab and stun with this one.
    registry.Enum<RovadController::RovadStatus>("RovadController.RovadStatus", {{"idle", RovadController::RovadStatus::idle}, {"walk", RovadController::RovadStatus::walk}, {"kill", RovadController::RovadStatus::kill}, {"teleporting", RovadController::RovadStatus::teleporting}, {"takeDamage", RovadController::RovadStatus::takeDamage}, {"stun", RovadController::RovadStatus::stun}, {"grab", RovadController::RovadStatus::grab}, {"crouch", RovadController::RovadStatus::crouch}});
    registry.Add<RovadController>("RovadController");
    registry.Add<RovadAnimationBehaviour>("RovadAnimationBehaviour");
    // SFX types are spread by folder and not gathered with the services: this one,
    // PendulumSFXController, ChurchBellSFXController and PapermanSFXController sit in four
    // different groups.
    registry.Add<RovadSFXController>("RovadSFXController");
    registry.Add<ViriziController>("ViriziController");
    registry.Add<RovadSpawner>("RovadSpawner");
    // RovadTeleporterTrigger says Teleporter and RovadSelfTeleportTrigger says Teleport.
    // StoneTrapRovadTeleportPostAction under story/jungle/ uses the shorter form as well.
    registry.Add<RovadTeleporterTrigger>("RovadTeleporterTrigger");
    registry.Add<RovadSelfTeleportTrigger>("RovadSelfTeleportTrigger");
    registry.Add<RovadAttackDodgeController>("RovadAttackDodgeController");
    // Twenty-two names, finer than RovadStatus: teleporting there becomes teleport_dissolve and
    // teleport_undissolve here, and takeDamage becomes take_damage_body and take_damage_head.
    // Eight names begin with ceiling_. With a list this long, a wrong string beside a value is
    // easy to overlook and still compiles, so compare both halves of a pair when editing.
    registry.Enum<RovadControllerBossFight::Status>("RovadControllerBossFight.Status", {{"idle", RovadControllerBossFight::Status::idle}, {"walk", RovadControllerBossFight::Status::walk}, {"walk_guard", RovadControllerBossFight::Status::walk_guard}, {"teleport_dissolve", RovadControllerBossFight::Status::teleport_dissolve}, {"teleport_undissolve", RovadControllerBossFight::Status::teleport_undissolve}, {"crouch_idle", RovadControllerBossFight::Status::crouch_idle}, {"crouch_fatal_hit", RovadControllerBossFight::Status::crouch_fatal_hit}, {"grab", RovadControllerBossFight::Status::grab}, {"grab_kill", RovadControllerBossFight::Status::grab_kill}, {"grab_break", RovadControllerBossFight::Status::grab_break}, {"ceiling_idle", RovadControllerBossFight::Status::ceiling_idle}, {"ceiling_walk", RovadControllerBossFight::Status::ceiling_walk}, {"ceiling_grabbing", RovadControllerBossFight::Status::ceiling_grabbing}, {"ceiling_grab_idle", RovadControllerBossFight::Status::ceiling_grab_idle}, {"ceiling_grab_kill", RovadControllerBossFight::Status::ceiling_grab_kill}, {"ceiling_grab_break", RovadControllerBossFight::Status::ceiling_grab_break}, {"ceiling_fall", RovadControllerBossFight::Status::ceiling_fall}, {"ceiling_fatal", RovadControllerBossFight::Status::ceiling_fatal}, {"stun", RovadControllerBossFight::Status::stun}, {"stun_idle", RovadControllerBossFight::Status::stun_idle}, {"take_damage_body", RovadControllerBossFight::Status::take_damage_body}, {"take_damage_head", RovadControllerBossFight::Status::take_damage_head}});
    // The name continues RovadController and is itself continued by
    // RovadControllerBossFightAnimatorBehaviour. Replacing the shortest text would change all
    // three entries and the prefix of both status enums.
    registry.Add<RovadControllerBossFight>("RovadControllerBossFight");
    registry.Add<RovadControllerBossFightAnimatorBehaviour>("RovadControllerBossFightAnimatorBehaviour");
    registry.Add<BossFightConfigurations>("BossFightConfigurations");
    registry.Add<RovadBossFightDecision>("RovadBossFightDecision");
    // The shorter string is the start of neither neighbour:
    // BossFightFSMAnimationBehaviourController has extra words in the middle, so a search should
    // use BossFightFSM to find both.
    registry.Add<BossFightFSMController>("BossFightFSMController");
    registry.Add<BossFightFSMAnimationBehaviourController>("BossFightFSMAnimationBehaviourController");
    // The class, header and string are all spelt Reseter with one t in the middle.
    registry.Add<BossFightReseter>("BossFightReseter");
    // The three l's in Controlller are in the class and header names as well. A lookup with the
    // usual two does not match this entry.
    registry.Add<RovadHealthControlller>("RovadHealthControlller");

    registry.Add<PlayerAimController>("PlayerAimController");
    // Aim controllers place their qualifier differently: PlayerAimController and UIAimController
    // have it in front, AimControllerNPC and AimControllerKeyboard behind. Plain AimController is
    // a separate type whose name is contained in the other four.
    registry.Add<UIAimController>("UIAimController");
    // StaticAmmoSpawner ends in AmmoSpawner, which is another entry below. SpawnedAmmoController
    // has similar words in a different order.
    registry.Add<StaticAmmoSpawner>("StaticAmmoSpawner");
    registry.Add<PostShotEffectsManager>("PostShotEffectsManager");
    registry.Add<AimControllerNPC>("AimControllerNPC");
    registry.Add<AimController>("AimController");
    registry.Add<AimControllerKeyboard>("AimControllerKeyboard");
    registry.Add<AmmoSpawner>("AmmoSpawner");
    registry.Add<SpawnedAmmoController>("SpawnedAmmoController");
    registry.Add<BossFightDebugSettings>("BossFightDebugSettings");
    // Bullet is the start of BulletShoot, so a rename by text replace would reach both classes.
    registry.Add<Bullet>("Bullet");
    registry.Add<BulletShoot>("BulletShoot");
    // GrabPostAction and FatalityPostAction are kept with combat/, where their headers are, and
    // not with the story groups that hold most names of this form.
    registry.Add<GrabPostAction>("GrabPostAction");
    registry.Add<FatalityPostAction>("FatalityPostAction");
    registry.Add<GroundDamageObjects>("GroundDamageObjects");
    registry.Add<AerialDamageObjects>("AerialDamageObjects");
    registry.Add<SlowMotionController>("SlowMotionController");

    // story/common/
    registry.Add<AudioTriggerEventPostAction>("AudioTriggerEventPostAction");
    registry.Add<ChangeBoundariesPostAction>("ChangeBoundariesPostAction");
    registry.Add<BreakGlassWindow>("BreakGlassWindow");

    // story/telecabin/
    registry.Add<ZedidDirozLiftKeyDialoguePostAction>("ZedidDirozLiftKeyDialoguePostAction");
    // Three entries contain LiftKey. Two begin with ZedidDiroz and are told apart by Dialogue and
    // PickUp; LiftKeyPostAction has neither and is a type of its own.
    registry.Add<ZedidDirozLiftKeyPickUpPostAction>("ZedidDirozLiftKeyPickUpPostAction");
    registry.Add<LiftKeyPostAction>("LiftKeyPostAction");
    registry.Add<ZedidDirozAfterElevatorDialogueFirstPostAction>("ZedidDirozAfterElevatorDialogueFirstPostAction");
    // The partner above ends in FirstPostAction, while this one ends in Finished with no
    // PostAction. The suffix therefore cannot be relied on to pick out the story types.
    registry.Add<ZedidDirozAfterElevatorDialogueFinished>("ZedidDirozAfterElevatorDialogueFinished");
    registry.Add<TelecabinRidePostAction>("TelecabinRidePostAction");
    registry.Add<LeverTelecabinPostAction>("LeverTelecabinPostAction");
    // The riddle it is named after is entered as ArcherRiddleController. The word Statue occurs in
    // this string and not in that one.
    registry.Add<ArcherStatueRiddleOpenPostAction>("ArcherStatueRiddleOpenPostAction");
    registry.Add<TelecabinKeyWantPostAction>("TelecabinKeyWantPostAction");

    // story/cottage/
    registry.Add<CottageBeginCutScene>("CottageBeginCutScene");
    // Ends in PostInteraction, where its neighbours end in PostAction. The string follows the
    // class, so the ending must not be evened out here alone.
    registry.Add<CottageCutSceneAfterDialoguePostInteraction>("CottageCutSceneAfterDialoguePostInteraction");
    registry.Add<MedicineUsePostAction>("MedicineUsePostAction");
    // BananaBoxesAction is plural and BananaBoxInteractionAction singular, and both end in Action
    // without Post.
    registry.Add<BananaBoxesAction>("BananaBoxesAction");
    registry.Add<BananaBoxInteractionAction>("BananaBoxInteractionAction");
    registry.Add<Cottage2ndFloorDoorPostAction>("Cottage2ndFloorDoorPostAction");
    registry.Add<CrankWheelPostAction>("CrankWheelPostAction");
    registry.Add<MetalClosetActivatePostAction>("MetalClosetActivatePostAction");
    // The cottage types write the word two ways: Cutscene here, CutScene in CottageBeginCutScene
    // and CandleOffCutScene. A case-sensitive search for one spelling misses the other.
    registry.Add<ActivateCandleCutscenePostAction>("ActivateCandleCutscenePostAction");
    registry.Add<CageBreakPostAction>("CageBreakPostAction");
    registry.Add<CagemanDialoguePostAction>("CagemanDialoguePostAction");
    registry.Add<CryingFinishedAxeInteractionPostAction>("CryingFinishedAxeInteractionPostAction");
    registry.Add<CandleOffCutScene>("CandleOffCutScene");
    registry.Add<CagemanHeadButtFinishPostAction>("CagemanHeadButtFinishPostAction");
    // Pickup has a small u here, while BoltCutterPickUpPostAction and
    // StatuePickUpSuccessPostAction write PickUp. The names are kept as their classes have them.
    registry.Add<FlashlightPickupPostAction>("FlashlightPickupPostAction");
    registry.Add<DoorBlockWoodPostAction>("DoorBlockWoodPostAction");
    registry.Add<PlankFallCandleLightsPostAction>("PlankFallCandleLightsPostAction");
    // Four entries in this group contain Axe: the three from here on and
    // CryingFinishedAxeInteractionPostAction above. AxeActionTest is registered in the same way as
    // the others and is not set apart as a test.
    registry.Add<AxeQTEPostAction>("AxeQTEPostAction");
    registry.Add<AxeItemPostAction>("AxeItemPostAction");
    registry.Add<AxeActionTest>("AxeActionTest");

    // story/cabins/
    registry.Add<ZedidChangeDressPostActionFirstCabin>("ZedidChangeDressPostActionFirstCabin");
    // MannequinFallPostAction, MannequinsPostAction and MannequinsAllPostAction are three types.
    // The last two differ by the word All, so check the full string when referring to one by name.
    registry.Add<MannequinFallPostAction>("MannequinFallPostAction");
    registry.Add<RockingChairAnimationPostAction>("RockingChairAnimationPostAction");
    registry.Add<GirlLalaPostAction>("GirlLalaPostAction");
    registry.Add<MannequinsPostAction>("MannequinsPostAction");
    registry.Add<MannequinsAllPostAction>("MannequinsAllPostAction");
    registry.Add<FirstTimeSeeCorpsePostAction>("FirstTimeSeeCorpsePostAction");
    registry.Add<CorpseMovePostAction>("CorpseMovePostAction");
    registry.Add<CorpseTriggerActivate>("CorpseTriggerActivate");
    registry.Add<SpotLightBatteryPostAction>("SpotLightBatteryPostAction");
    // Spotlight here and SpotLight in the line above are different spellings of the same word in
    // two neighbouring classes, and the registry strings keep both.
    registry.Add<SpotlightFusePostAction>("SpotlightFusePostAction");
    registry.Add<BookShelfPuzzlePostAction>("BookShelfPuzzlePostAction");
    registry.Add<BookShelfKillZedidPostAction>("BookShelfKillZedidPostAction");
    registry.Add<PictureOnTheWallChangePostAction>("PictureOnTheWallChangePostAction");
    registry.Add<BoltCutterPickUpPostAction>("BoltCutterPickUpPostAction");
    registry.Add<RovadWalkInSmallRoomCutScenePostAction>("RovadWalkInSmallRoomCutScenePostAction");
    registry.Add<GirlSingingPostAction>("GirlSingingPostAction");
    registry.Add<JumpscareBoltCutterPostAction>("JumpscareBoltCutterPostAction");
    registry.Add<PapermanSFXController>("PapermanSFXController");
    registry.Add<StatuePlacementPostAction>("StatuePlacementPostAction");
    registry.Add<StatuePickUpSuccessPostAction>("StatuePickUpSuccessPostAction");
    registry.Add<HandSignTouchedPostAction>("HandSignTouchedPostAction");
    registry.Add<PlaceHeadPostAction>("PlaceHeadPostAction");

    // story/jungle/
    registry.Add<JungleCutScenesBeginPostAction>("JungleCutScenesBeginPostAction");
    // The controller has CutScene in the singular, while JungleCutScenesBeginPostAction above has
    // the plural. RovadViriziCutscenePostAction, in the same group, writes Cutscene with a small
    // s.
    registry.Add<JungleCutSceneController>("JungleCutSceneController");
    registry.Add<BridgeInteractionActivation>("BridgeInteractionActivation");
    registry.Add<BridgePostAction>("BridgePostAction");
    registry.Add<GeneratorActivationPostAction>("GeneratorActivationPostAction");
    registry.Add<JumpPostAction>("JumpPostAction");
    registry.Add<RovadFirstTriggerPostAction>("RovadFirstTriggerPostAction");
    // First and second trigger are separate classes, not one class with a number. A third step
    // would need its own type and its own line.
    registry.Add<RovadSecondTriggerPostAction>("RovadSecondTriggerPostAction");
    registry.Add<RovadViriziCutscenePostAction>("RovadViriziCutscenePostAction");
    registry.Add<StealthRovadKillsZedidPostAction>("StealthRovadKillsZedidPostAction");
    registry.Add<StoneTrapFirstTriggerPostAction>("StoneTrapFirstTriggerPostAction");
    // The three stone trap types share a prefix. StoneTrapTriggerPostAction has no ordinal, so it
    // is not found by a search for StoneTrapFirstTrigger.
    registry.Add<StoneTrapRovadTeleportPostAction>("StoneTrapRovadTeleportPostAction");
    registry.Add<StoneTrapTriggerPostAction>("StoneTrapTriggerPostAction");

    // story/factory/
    registry.Add<BarDoorMoonPlacementPostAction>("BarDoorMoonPlacementPostAction");
    registry.Add<BoxLiftFirstFloorPostAction>("BoxLiftFirstFloorPostAction");
    registry.Add<ChainsawTriggerPostAction>("ChainsawTriggerPostAction");
    registry.Add<FactoryLightsPostAction>("FactoryLightsPostAction");
    registry.Add<MagneticClawPostAction>("MagneticClawPostAction");
    // This name ends in PosAction, without the t of PostAction. The header has the same spelling,
    // so a filter on the ending PostAction passes it by.
    registry.Add<StealthAndLightsPosAction>("StealthAndLightsPosAction");

    // story/diroz/
    registry.Add<IntroCutscenePostAction>("IntroCutscenePostAction");
    registry.Add<DirozSoldierWaterPostAction>("DirozSoldierWaterPostAction");
    registry.Add<DirozDeadmanGiveMatchesPostAction>("DirozDeadmanGiveMatchesPostAction");
    registry.Add<RitualPostAction>("RitualPostAction");
    registry.Add<GramaphonePostAction>("GramaphonePostAction");
    registry.Add<ActivateDeathTrigger>("ActivateDeathTrigger");
    // The string begins with Cand, as the class does. The cottage types write Candle in full, so a
    // search for that word does not reach this entry.
    registry.Add<CandAndKeyPostAction>("CandAndKeyPostAction");
    registry.Add<DirozLadderController>("DirozLadderController");
    registry.Add<PoliceCarKeyPostAction>("PoliceCarKeyPostAction");
    // PoliceCarCutsceneEvents is entered here under story/diroz/, while PoliceCarCutscene, whose
    // name it extends, is in the mansion group that follows.
    registry.Add<PoliceCarCutsceneEvents>("PoliceCarCutsceneEvents");

    // story/mansion/
    registry.Add<PoliceCarCutscene>("PoliceCarCutscene");
    registry.Add<ZedidDirozRightMansionDoorIntro>("ZedidDirozRightMansionDoorIntro");
    registry.Add<MansionRainAndParticle>("MansionRainAndParticle");
    registry.Add<MansionYardCutscenePostAction>("MansionYardCutscenePostAction");
    registry.Add<MansionYardDirozCryCutscene>("MansionYardDirozCryCutscene");
    // MansionDoorController covers the plain name. ZedidDirozRightMansionDoorIntro above contains
    // MansionDoor too, so searching by that word finds both.
    registry.Add<MansionDoorController>("MansionDoorController");
    registry.Add<EightPuzzleSlidingPostAction>("EightPuzzleSlidingPostAction");
    registry.Add<MetalClosetFallPostAction>("MetalClosetFallPostAction");
    // The hand print door has two mansion entries, this and HandPrintDoorSirens. The lock with a
    // similar name, HandPrintLockController, is a riddle type.
    registry.Add<HandPrintDoorAfterNightmare>("HandPrintDoorAfterNightmare");
    registry.Add<HandPrintDoorSirens>("HandPrintDoorSirens");
    registry.Add<SirensController>("SirensController");
    registry.Add<SirenAudioDontDestroy>("SirenAudioDontDestroy");
    registry.Add<DovodZedidDialogueFathersRoom>("DovodZedidDialogueFathersRoom");
    registry.Add<DovodDeactivatePostAction>("DovodDeactivatePostAction");
    // story/mansion/ upper floor
    registry.Add<ZedidDirozLaser>("ZedidDirozLaser");
    registry.Add<RovadRoomLaser>("RovadRoomLaser");
    registry.Add<PianoNotePostAction>("PianoNotePostAction");
    registry.Add<ZedidDizzyPostAction>("ZedidDizzyPostAction");
    registry.Add<LadderToBackHallChessRoom>("LadderToBackHallChessRoom");
    registry.Add<WeirdCorridor>("WeirdCorridor");
    registry.Add<DidePostAction>("DidePostAction");
    // Do not mix this up with RiduPatrolController in the combat group; the strings differ by the
    // ending alone.
    registry.Add<RiduPatrol>("RiduPatrol");
    registry.Add<ElevatorCallPostAction>("ElevatorCallPostAction");

    // story/mansion/ rooms and moon room
    registry.Add<ClocksRiddlePostAction>("ClocksRiddlePostAction");
    registry.Add<PianoRiddleDonePostAction>("PianoRiddleDonePostAction");
    // Gramaphone is spelt this way in all three types that use it: this one, GramaphonePostAction
    // under story/diroz/ and GramaphoneHandleRiddle with the riddles.
    registry.Add<GramaphoneVinylPostAction>("GramaphoneVinylPostAction");
    registry.Add<PictureSafePostAction>("PictureSafePostAction");
    // PictureSafePostAction and SafeButtonPostAction are story types. The safe's riddle and its
    // display are entered as SafeRiddleController and SafeRiddleUI.
    registry.Add<SafeButtonPostAction>("SafeButtonPostAction");
    registry.Add<ThanosHandRiddlePostAction>("ThanosHandRiddlePostAction");
    registry.Add<BirdEyePostAction>("BirdEyePostAction");
    registry.Add<MoonDoorRiddlePostAction>("MoonDoorRiddlePostAction");
    // MoonRoomSymbolShootPostAction has Symbol in the singular and the controller on the next line
    // has Symbols. One letter in the middle separates the two prefixes.
    registry.Add<MoonRoomSymbolShootPostAction>("MoonRoomSymbolShootPostAction");
    registry.Add<MoonRoomSymbolsShootController>("MoonRoomSymbolsShootController");

    // story/basement/ torture room and lever
    registry.Add<TortureRoomPostAction>("TortureRoomPostAction");
    registry.Add<TortureRoomBarPostAction>("TortureRoomBarPostAction");
    // LeverPostAction is the basement's type. LeverTelecabinPostAction is a different class,
    // entered under story/telecabin/.
    registry.Add<LeverPostAction>("LeverPostAction");
    registry.Add<LeverUIGuide>("LeverUIGuide");
    registry.Add<WCUsePostAction>("WCUsePostAction");
    registry.Add<ZedidDovodRiduController>("ZedidDovodRiduController");

    // story/basement/ pendulums, Ridu and the nightmare
    registry.Add<PendulumTrapController>("PendulumTrapController");
    registry.Add<PendulumTrapDonePostAction>("PendulumTrapDonePostAction");
    // CheckForRiduChaseConditions, at the end of this group, also contains RiduChase. The two are
    // separate entries and nothing in the list links them.
    registry.Add<RiduChaseZedid>("RiduChaseZedid");
    registry.Add<NightmareRiduJumpScare>("NightmareRiduJumpScare");
    registry.Add<NightmareEndedPostAction>("NightmareEndedPostAction");
    registry.Add<ZedidRiduRedGemPostAction>("ZedidRiduRedGemPostAction");
    registry.Add<ElevatorGearsPostAction>("ElevatorGearsPostAction");
    registry.Add<DovodElevatorButtonMud>("DovodElevatorButtonMud");
    registry.Add<CheckForRiduChaseConditions>("CheckForRiduChaseConditions");
    registry.Add<StepFlagsHandOverPostAction>("StepFlagsHandOverPostAction");

    // story/bossfight/ elevator, grab and platforms
    registry.Add<BossFightElevator>("BossFightElevator");
    // Grab and toss occur in two entries with different wording: GrabAndTossCutsceneController
    // here and ZedidJumpGrabTossCutscene below, which leaves out And.
    registry.Add<GrabAndTossCutsceneController>("GrabAndTossCutsceneController");
    registry.Add<PlatformPostAction>("PlatformPostAction");
    // Entered with the boss fight because its header is in that folder; the riddle's own types are
    // in the riddles group.
    registry.Add<ScaleRiddlePostAction>("ScaleRiddlePostAction");
    registry.Add<ZedidJumpGrabTossCutscene>("ZedidJumpGrabTossCutscene");
    registry.Add<ZedidKickMetalDoorPostAction>("ZedidKickMetalDoorPostAction");

    // story/bossfight/ crossbow, last moment and punch
    registry.Add<DirozRovadCrossbow>("DirozRovadCrossbow");
    registry.Add<RovadLastMoment>("RovadLastMoment");
    registry.Add<ZedidRovadPunchPostAction>("ZedidRovadPunchPostAction");

    // story/ending/
    registry.Add<AfterRovadPostAction>("AfterRovadPostAction");
    registry.Add<ZedidDirozCutscenesDialoguesAfterRovad>("ZedidDirozCutscenesDialoguesAfterRovad");
    registry.Add<ZedidDirozJanitorRoomTableCutscene>("ZedidDirozJanitorRoomTableCutscene");
    registry.Add<ZedidGetUpPostAction>("ZedidGetUpPostAction");
    // The word Injured is what separates this from ZedidGetUpPostAction above. They are two
    // classes and are registered independently.
    registry.Add<ZedidInjuredGetUpPostAction>("ZedidInjuredGetUpPostAction");
    registry.Add<FinalCutsceneController>("FinalCutsceneController");
    // FinalCutsceneRovadPostAction shares the prefix FinalCutscene with the controller above, but
    // neither full name is contained in the other.
    registry.Add<FinalCutsceneRovadPostAction>("FinalCutsceneRovadPostAction");
    registry.Add<PostCreditsPostAction>("PostCreditsPostAction");

    // frontend/
    registry.Add<SpindrelVideoPlayerController>("SpindrelVideoPlayerController");
    registry.Add<InBetweenScene>("InBetweenScene");
    registry.Add<UserAgreementController>("UserAgreementController");
    registry.Add<MainMenuController>("MainMenuController");
    // InstallGame also applies StoredSettings at start-up. That class has no entry in this list;
    // SettingsController is the settings type the registry knows by name.
    registry.Add<SettingsController>("SettingsController");
    registry.Add<CarouselController>("CarouselController");
    registry.Add<GameStepController>("GameStepController");
    // Eight entries from here on begin with MiniGame. The prefix separates them from similar game
    // types such as PlayerController and ParallaxLayer, so it should not be dropped from a new
    // one.
    registry.Add<MiniGamePlayerController>("MiniGamePlayerController");
    registry.Add<MiniGameObstacleManager>("MiniGameObstacleManager");
    registry.Add<MiniGameObstacleMovement>("MiniGameObstacleMovement");
    registry.Add<MiniGameParallax>("MiniGameParallax");
    registry.Add<MiniGameParallaxChangePlace>("MiniGameParallaxChangePlace");
    registry.Add<MiniGamePropsMovement>("MiniGamePropsMovement");
    registry.Add<MiniGameCameraFollow>("MiniGameCameraFollow");
    registry.Add<MiniGameLoader>("MiniGameLoader");
    // The header of SaveAndLoadNextScene is in game/player, although the entry stands with
    // frontend/. The groups are headings for the reader and have no effect on what is registered.
    registry.Add<SaveAndLoadNextScene>("SaveAndLoadNextScene");
}

}  // namespace game
