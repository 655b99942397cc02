# Records the Another Orvane journey and measures its mix.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
  COMMAND ${VANTOR} --headless --seed 5 --ads scripted --data-dir ${WORK}/data
          --script ${SOURCE}/tests/scripts/another_orvane_journey.vs --record ${WORK}/journey.wav
  OUTPUT_FILE ${WORK}/journey.jsonl ERROR_VARIABLE err RESULT_VARIABLE rc
  WORKING_DIRECTORY ${SOURCE} TIMEOUT 180)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the journey did not run (exit ${rc}):\n${err}")
endif()
execute_process(
  COMMAND ${PYTHON} -B ${SOURCE}/tools/audio/mix_report.py ${WORK}/journey.wav ${WORK}/journey.jsonl
          --screen ${SOURCE}/assets/Scene/Another_Orvane.json
  OUTPUT_VARIABLE report RESULT_VARIABLE rc TIMEOUT 120)
message("${report}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the mix misses a rule of docs/art.md")
endif()
