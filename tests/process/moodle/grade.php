<?php
// Reads cloze questions as Moodle's XML import hands them to
// qtype_multianswer_extract_question, loads them as the question bank does
// and answers them as students in a quiz would, with Moodle's own code.
//
// Standard input, JSON:
//   {"questions": [{"name": ..., "questiontext": ...,
//                   "responses": [{"language": "de" or "en",
//                                  "fields": [one string or null per embedded answer]}]}]}
// A drop-down's field is the text of the choice the student picks; a text
// field's is what the student types; null leaves the field empty.
//
// Standard output, JSON, one entry per question:
//   {"errors": what qtype_multianswer_validate_question found,
//    "defaultmark": the question's maximum,
//    "subquestions": [{"type", "weight", "size" (a text field's width),
//                      "answers": [{"answer", "fraction", "feedback", "tolerance"}]}],
//    "responses": [{"complete", "gradable", "fraction", "state", "validation"}],
//    "error": the message of anything Moodle's code threw, "warnings": what PHP warned}
//
// Usage: php grade.php < questions.json

error_reporting(E_ALL & ~E_DEPRECATED);

$here = __DIR__;
// Moodle's own files (see README.md) stay outside this tree: the folder that
// holds their question/ comes from the environment.
$moodle = getenv('SPURPUNKTE_MOODLE_CODE');
require_once("$here/stubs.php");
require_once("$moodle/question/engine/states.php");
require_once("$moodle/question/engine/questionattemptstep.php");
require_once("$moodle/question/type/questionbase.php");
require_once("$moodle/question/type/shortanswer/question.php");
require_once("$moodle/question/type/numerical/questiontype.php");
require_once("$moodle/question/type/numerical/question.php");
require_once("$moodle/question/type/multichoice/question.php");
require_once("$moodle/question/type/multianswer/questiontype.php");
require_once("$moodle/question/type/multianswer/question.php");
require_once("$here/bank.php");

$warnings = [];
set_error_handler(function ($number, $message, $file, $line) use (&$warnings) {
    $warnings[] = basename($file) . ":$line: $message";
    return true;
});

function describe_subquestion($subq) {
    $answers = [];
    foreach ($subq->answers as $answer) {
        $answers[] = [
            'answer' => (string) $answer->answer,
            'fraction' => (float) $answer->fraction,
            'feedback' => $answer->feedback,
            'tolerance' => property_exists($answer, 'tolerance') ? $answer->tolerance : null,
        ];
    }
    $type = $subq->qtype->name();
    return [
        'type' => $type,
        'weight' => (float) $subq->defaultmark,
        'size' => $type === 'multichoice' ? null : bank_field_size($subq),
        'answers' => $answers,
    ];
}

// The response a quiz page posts: "subN_answer" for each embedded answer, a
// drop-down's value being the position of the chosen choice in its order.
function posted_response($question, $step, $fields) {
    $response = [];
    foreach ($question->subquestions as $key => $subq) {
        $field = $fields[$key - 1] ?? null;
        $name = 'sub' . $key . '_answer';
        if ($subq->qtype->name() !== 'multichoice') {
            $response[$name] = trim((string) $field);
            continue;
        }
        $response[$name] = '';
        $order = explode(',', $step->get_qt_var('_sub' . $key . '_order'));
        foreach ($order as $value => $answerid) {
            if ($field !== null && $subq->answers[$answerid]->answer === $field) {
                $response[$name] = (string) $value;
            }
        }
    }
    return $response;
}

function answer_question($form, $name, $responseset) {
    force_current_language($responseset['language']);
    $question = bank_make_multianswer($form, $name);
    $step = new question_attempt_step();
    $question->start_attempt($step, 1);
    $response = posted_response($question, $step, $responseset['fields']);
    $gradable = $question->is_gradable_response($response);
    $result = [
        'complete' => $question->is_complete_response($response),
        'gradable' => $gradable,
        'fraction' => null,
        'state' => null,
        'validation' => $question->get_validation_error($response),
    ];
    if ($gradable) {
        list($fraction, $state) = $question->grade_response($response);
        $result['fraction'] = $fraction;
        $result['state'] = (string) $state;
    }
    return $result;
}

$input = json_decode(stream_get_contents(STDIN), true, 512, JSON_THROW_ON_ERROR);
$report = [];
foreach ($input['questions'] as $entry) {
    $warnings = [];
    $result = ['errors' => [], 'defaultmark' => null, 'subquestions' => [], 'responses' => [],
               'error' => null];
    try {
        $form = qtype_multianswer_extract_question(
                ['text' => $entry['questiontext'], 'format' => FORMAT_HTML, 'itemid' => '']);
        $result['errors'] = (object) qtype_multianswer_validate_question($form);
        $result['defaultmark'] = (float) $form->defaultmark;
        force_current_language('en');
        foreach (bank_make_multianswer($form, $entry['name'])->subquestions as $subq) {
            $result['subquestions'][] = describe_subquestion($subq);
        }
        foreach ($entry['responses'] as $responseset) {
            $result['responses'][] = answer_question($form, $entry['name'], $responseset);
        }
    } catch (Throwable $e) {
        $result['error'] = get_class($e) . ': ' . $e->getMessage();
    }
    $result['warnings'] = $warnings;
    $report[] = $result;
}
echo json_encode($report, JSON_UNESCAPED_UNICODE | JSON_PRETTY_PRINT), "\n";
