# The longest tests, with their seconds in a plain run: ctest starts them first while it has no
# measured costs of its own (a fresh build folder), so that none of them is left running alone at
# the end of a parallel run. Only the order of the run depends on this list; a name that is no
# longer a test is passed over.
set(kh_long_tests
  "WorldReplayTest.TwoRunsSaveTheSameStateAndItMatchesTheReference" 27
  "DemoPlayThroughTest.FromTheFirstTipThroughEveryQuestToTheVictoryComics" 17
  "DatagenUnattendedTest.TheSetIsMadeWithoutAComplaintOrABoxWhileADisplayIsThere" 17
  "PlayerPoints/SavedValuesOverDataTest.EachFileMissingOrCutKeepsWhatThePlayersSaveHolds/MidTutorial" 20
  "PlayerPoints/SavedValuesOverDataTest.EachFileMissingOrCutKeepsWhatThePlayersSaveHolds/QuestRunning" 12
  "StartLevelWalksTest.ItsVillagersWalkAndTheBuildersHammeringFinishesTheDwelling" 9
  "StoryVictoryTest.FromTheSpidersToTheVictoryComics" 9
  "StartLevelWorkTest.ItsSitesAreFinishedAndItsWoodcuttersAndToolmakerPay" 8)
while(kh_long_tests)
  list(POP_FRONT kh_long_tests kh_test_name kh_test_cost)
  set_tests_properties("${kh_test_name}" PROPERTIES COST ${kh_test_cost})
endwhile()
